/*
 * Slows a rigid body by per-axis drag.
 */
#include "framework/RigidBodyExtensions.h"

#include "platform/physics/Rigidbody.h"
#include "platform/scene/Runtime.h"

namespace Zarel::Base::RigidBodyExtensions {

void ApplyDrag(Engine::Rigidbody& body, const glm::vec3& drag) {
    const float step = Engine::Runtime::Current().GetTime().FixedDeltaTime();
    // Drag 2 with a step of 0.02 keeps 0.96 of that axis's velocity per call.
    body.SetVelocity(body.Velocity() * (glm::vec3(1) - drag * step));
}

} // namespace Zarel::Base::RigidBodyExtensions
