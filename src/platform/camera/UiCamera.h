#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace Engine {

class Camera;

// Marks the camera on its object as the interface camera, whose canvas is a plane
// `planeDistance` in front of it, facing it.
class UiCamera final : public Component {
    ENGINE_TYPE(UiCamera)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("planeDistance", planeDistance);
    }

    // The first enabled interface camera, or null.
    static UiCamera* Current();

    float PlaneDistance() const { return planeDistance; }
    void SetPlaneDistance(float value) { planeDistance = value; }
    Camera* GetCamera() const;
    // Where the ray through a screen point meets the canvas plane; the camera's own
    // position when its object has no camera.
    Vector3 ScreenToCanvasPoint(const Vector2& screen) const;

private:
    float planeDistance = 100;
};

} // namespace Engine
