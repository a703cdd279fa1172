#pragma once

#include "platform/math/Math.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"
#include "platform/touch/FingerFilter.h"

namespace Zarel {

// Turns a sideways drag into this frame's yaw for the current box. A touch turns
// nothing until it has left a small dead zone, so that a tap with a little jitter
// still lands as a tap.
class SwipeDragQuaternion : public Engine::Component {
    ENGINE_TYPE(SwipeDragQuaternion)
public:
    template <class V> void Reflect(V& v) { Component::Reflect(v); }

    // The rotation to apply this frame; identity with no finger down.
    Engine::Quaternion Value() const { return value; }

protected:
    void Awake() override;
    void Update() override;
    // A drag cut short by disabling turns nothing more.
    void OnDisable() override { value = Engine::IdentityRotation(); }

private:
    float DragThisFrame();

    Engine::FingerFilter use{true};
    float sensitivity = 1;
    float deadZone = 0;
    bool outOfDeadZone = false;
    Engine::Quaternion value = Engine::IdentityRotation();
};

} // namespace Zarel
