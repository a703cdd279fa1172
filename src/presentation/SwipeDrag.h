#pragma once

#include "platform/camera/Camera.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/touch/FingerFilter.h"

namespace Zarel {

// What the sideways drag controls share: the fingers they follow, their camera, and the
// authored sensitivity, damping and inertia (the last two are kept for authoring and
// leave the drag as it is).
class SwipeDrag : public Engine::Component {
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("_camera", camera);
        v("sensitivity", sensitivity);
        v("damping", damping);
        v("inertia", inertia);
        v("remainingTranslation", remainingTranslation);
    }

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

    Engine::FingerFilter use{true};
    float sensitivity = 1;

private:
    Engine::Ref<Engine::Camera> camera;
    float damping = -1;
    float inertia = 0;
    Engine::Vector3 remainingTranslation{0};
};

} // namespace Zarel
