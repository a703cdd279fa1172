#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Zarel::Base {

// A full transform snapshot: position, rotation, scale. The constructor from a
// scene transform (local values, or world values with the lossy scale) joins
// this once the scene layer has Transform.
struct Prs {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};

    Prs() = default;
    Prs(const glm::vec3& position_, const glm::quat& rotation_, const glm::vec3& scale_)
        : position(position_), rotation(rotation_), scale(scale_) {}
};

} // namespace Zarel::Base
