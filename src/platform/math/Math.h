#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

constexpr float Deg2Rad = 0.017453292519943295f;
constexpr float Rad2Deg = 57.29577951308232f;

// The engine's axes: x right, y up, z forward (into the screen for a camera with
// identity rotation). Euler angles are in degrees and applied z, then x, then y.
inline constexpr Vector3 Forward{0, 0, 1};
inline constexpr Vector3 Up{0, 1, 0};
inline constexpr Vector3 Right{1, 0, 0};

Quaternion QuatFromEuler(const Vector3& degrees);
// Angles in [0, 360).
Vector3 EulerFromQuat(const Quaternion& rotation);
Quaternion AngleAxis(float degrees, const Vector3& axis);
// The rotation whose forward is `forward` and whose up is as close to `up` as possible.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Up);
float Angle(const Quaternion& a, const Quaternion& b);
Matrix4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);

inline Quaternion IdentityRotation() {
    return Quaternion(1, 0, 0, 0);
}

} // namespace Engine
