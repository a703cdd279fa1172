/*
 * Holds a position and rotation, given directly or read from a transform in a chosen space.
 */
#pragma once

#include "platform/scene/Transform.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Zarel::Base {

// A pose without scale.
struct PositionAndRotation {
    glm::vec3 position{0.0f};
    // glm's constructor takes w first, so this is the identity rotation.
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};

    PositionAndRotation() = default;
    PositionAndRotation(const glm::vec3& position_, const glm::quat& rotation_)
        : position(position_), rotation(rotation_) {}
    // Both parts test the same space, so a pose never mixes world and local values.
    PositionAndRotation(const Engine::Transform& t, Engine::Space space)
        : position(space == Engine::Space::World ? t.Position() : t.LocalPosition()),
          rotation(space == Engine::Space::World ? t.Rotation() : t.LocalRotation()) {}

    template <class V> void Reflect(V& v) {
        v("position", position);
        v("rotation", rotation);
    }
};

} // namespace Zarel::Base
