#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Zarel::Base {

// A pose without scale. The constructor from a scene transform (local or world
// space) joins this once the scene layer has Transform.
struct PositionAndRotation {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};

    PositionAndRotation() = default;
    PositionAndRotation(const glm::vec3& position_, const glm::quat& rotation_)
        : position(position_), rotation(rotation_) {}
};

} // namespace Zarel::Base
