#pragma once

#include "platform/camera/Camera.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/touch/FingerFilter.h"

namespace Zarel {

// The fingers' sideways drag of this frame (screen pixels times the sensitivity), for a
// camera that orbits with it. Damping and inertia are authored but leave the value as it is.
class SwipeDragMoveOrbitalCamera final : public Engine::Component {
    ENGINE_TYPE(SwipeDragMoveOrbitalCamera)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("_camera", camera);
        v("sensitivity", sensitivity);
        v("damping", damping);
        v("inertia", inertia);
        v("remainingTranslation", remainingTranslation);
    }

    float Value() const { return value; }
    Engine::Camera* Camera() const { return camera.Get(); }
    void SetCamera(Engine::Camera* newCamera) { camera = newCamera; }
    float Sensitivity() const { return sensitivity; }
    void SetSensitivity(float newValue) { sensitivity = newValue; }
    float Damping() const { return damping; }
    void SetDamping(float newValue) { damping = newValue; }
    float Inertia() const { return inertia; }
    void SetInertia(float newValue) { inertia = newValue; }

    void AddFinger(Engine::Finger* finger) { use.AddFinger(finger); }
    void RemoveFinger(Engine::Finger* finger) { use.RemoveFinger(finger); }
    void RemoveAllFingers() { use.RemoveAllFingers(); }
    Engine::FingerFilter& Use() { return use; }

protected:
    void Awake() override { use.UpdateRequiredSelectable(gameObject()); }
    void Update() override;

private:
    Engine::FingerFilter use{true};
    Engine::Ref<Engine::Camera> camera;
    float sensitivity = 1;
    float damping = -1;
    float inertia = 0;
    Engine::Vector3 remainingTranslation{0};
    float value = 0;
};

} // namespace Zarel
