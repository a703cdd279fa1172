#pragma once

#include "platform/camera/Camera.h"
#include "platform/math/Math.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/touch/FingerFilter.h"

namespace Zarel {

// Turns a sideways drag into this frame's yaw for the current box. A touch turns
// nothing until it has left a small dead zone, so that a tap with a little jitter
// still lands as a tap.
class SwipeDragQuaternion : public Engine::Component {
    ENGINE_TYPE(SwipeDragQuaternion)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("_camera", camera);
    }

    // The rotation to apply this frame; identity with no finger down.
    Engine::Quaternion Value() const { return value; }
    Engine::Camera* Camera() const { return camera.Get(); }
    void SetCamera(Engine::Camera* newCamera) { camera = newCamera; }

    void AddFinger(Engine::Finger* finger) { use.AddFinger(finger); }
    void RemoveFinger(Engine::Finger* finger) { use.RemoveFinger(finger); }
    void RemoveAllFingers() { use.RemoveAllFingers(); }
    Engine::FingerFilter& Use() { return use; }

protected:
    void Awake() override;
    void Update() override;
    // A drag cut short by disabling turns nothing more.
    void OnDisable() override { value = Engine::IdentityRotation(); }

private:
    float DragThisFrame();

    Engine::FingerFilter use{true};
    Engine::Ref<Engine::Camera> camera; // not used by the turn
    float sensitivity = 1;
    float deadZone = 0;
    bool outOfDeadZone = false;
    Engine::Quaternion value = Engine::IdentityRotation();
};

} // namespace Zarel
