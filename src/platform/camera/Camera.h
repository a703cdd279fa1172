#pragma once

#include "platform/camera/Ray.h"
#include "platform/math/Math.h"
#include "platform/reflect/FieldVisitors.h"
#include "platform/scene/Component.h"

namespace Engine {

// A perspective camera looking along its transform's forward (+z), with y up.
// Screen coordinates are pixels from the bottom-left corner, like a phone's touch
// coordinates flipped to y-up; viewport coordinates run 0..1 over the view.
class Camera : public Component {
    ENGINE_TYPE(Camera)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("fieldOfView", fieldOfView);
        v("nearClip", nearClip);
        v("farClip", farClip);
        v("backgroundColor", backgroundColor);
        v("isMain", isMain);
        v("depth", depth);
    }

    // The enabled camera marked main with the highest depth; none when no camera is main.
    static Camera* Main();

    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees) { fieldOfView = degrees; }
    Vector4 BackgroundColor() const { return backgroundColor; }
    void SetBackgroundColor(const Vector4& rgba) { backgroundColor = rgba; }
    // Only cameras marked main compete for Main(); the interface camera is not one.
    bool IsMain() const { return isMain; }
    void SetIsMain(bool value) {
        isMain = value;
        ForgetMain();
    }
    float Depth() const { return depth; }
    void SetDepth(float value) {
        depth = value;
        ForgetMain();
    }
    float NearClip() const { return nearClip; }
    float FarClip() const { return farClip; }
    float Aspect() const;

    Matrix4 ViewMatrix() const;
    // Right-handed clip space for OpenGL; the view flips z so that +z is forward.
    Matrix4 ProjectionMatrix() const;

    // z of the result is the distance in front of the camera, in world units.
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    // z of the argument is the distance in front of the camera.
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector2& screen) const;
    Ray ViewportPointToRay(const Vector2& viewport) const;

protected:
    void OnEnable() override { ForgetMain(); }
    void OnDisable() override { ForgetMain(); }

private:
    // Main() is asked for on every tap and query: remember the answer until a camera
    // comes, goes or changes rank.
    static void ForgetMain() { mainKnown = false; }
    static inline Ref<Camera> mainCamera;
    static inline bool mainKnown = false;
    float fieldOfView = 60.0f;
    float nearClip = 0.1f;
    float farClip = 200.0f;
    Vector4 backgroundColor{0.55f, 0.75f, 0.95f, 1.0f};
    bool isMain = true;
    float depth = 0;
};

} // namespace Engine
