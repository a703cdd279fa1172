#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Zarel::Base {

// An oriented box in world space, the shape of the box overlaps and casts (not
// the puzzle box the player opens).
struct Box {
    glm::vec3 halfExtents{0.0f};
    glm::vec3 center{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};

    Box() = default;
    Box(const glm::vec3& center_, const glm::vec3& halfExtents_,
        const glm::quat& orientation = {1.0f, 0.0f, 0.0f, 0.0f})
        : halfExtents(halfExtents_), center(center_), rotation(orientation) {}
};

} // namespace Zarel::Base
