#pragma once

#include <glm/vec3.hpp>

namespace Engine {
class Rigidbody;
}

namespace Zarel::Base::RigidBodyExtensions {

// One fixed step of drag, per axis: velocity times (1 - drag x fixed time step).
void ApplyDrag(Engine::Rigidbody& body, const glm::vec3& drag);

} // namespace Zarel::Base::RigidBodyExtensions
