#pragma once

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Zarel::Base::VectorExtensions {

inline glm::vec2 WithX(glm::vec2 v, float x) {
    return {x, v.y};
}
inline glm::vec2 WithY(glm::vec2 v, float y) {
    return {v.x, y};
}

inline glm::vec3 WithX(glm::vec3 v, float x) {
    return {x, v.y, v.z};
}
inline glm::vec3 WithY(glm::vec3 v, float y) {
    return {v.x, y, v.z};
}
inline glm::vec3 WithZ(glm::vec3 v, float z) {
    return {v.x, v.y, z};
}

// Length in the screen-facing plane, depth ignored.
inline float MagnitudeXY(const glm::vec3& v) {
    return glm::length(glm::vec2(v.x, v.y));
}

// The ground plane (x, z) as a 2D vector, and back at a given height.
inline glm::vec2 Vector2XZ(const glm::vec3& v) {
    return {v.x, v.z};
}
inline glm::vec3 Vector3XZ(glm::vec2 v, float y) {
    return {v.x, y, v.y};
}

} // namespace Zarel::Base::VectorExtensions
