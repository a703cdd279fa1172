#pragma once

#include "platform/scene/Transform.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Zarel::Base {

// A full transform snapshot: position, rotation and scale.
struct Prs {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};

    Prs() = default;
    Prs(const glm::vec3& position_, const glm::quat& rotation_, const glm::vec3& scale_)
        : position(position_), rotation(rotation_), scale(scale_) {}
    // Local values in the local space; world position, rotation and lossy scale in the world space.
    Prs(const Engine::Transform& t, Engine::Space space)
        : position(space == Engine::Space::World ? t.Position() : t.LocalPosition()),
          rotation(space == Engine::Space::World ? t.Rotation() : t.LocalRotation()),
          scale(space == Engine::Space::World ? t.LossyScale() : t.LocalScale()) {}

    template <class V> void Reflect(V& v) {
        v("position", position);
        v("rotation", rotation);
        v("scale", scale);
    }
};

} // namespace Zarel::Base
