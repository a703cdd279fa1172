/*
 * Builds and takes apart rotations and transforms on top of glm, with angles in degrees at the
 * interface and radians inside. QuatFromEuler and EulerFromQuat must agree on the rotation order,
 * since the matrix elements read back depend on it.
 */
#include "platform/math/Math.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace Engine {
namespace {

float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    // A tiny negative angle plus 360 can round to exactly 360, which has to become 0.
    if (d >= 360.0f) d -= 360.0f;
    return d;
}

} // namespace

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    return glm::angleAxis(degrees * Deg2Rad, glm::normalize(axis));
}

Quaternion QuatFromEuler(const Vector3& degrees) {
    return AngleAxis(degrees.y, Up) * AngleAxis(degrees.x, Right) * AngleAxis(degrees.z, Forward);
}

Vector3 EulerFromQuat(const Quaternion& rotation) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // m[col][row]; the rotation is Ry * Rx * Rz, so row 1, column 2 is -sin(x).
    const float r12 = m[2][1];
    float x, y, z;
    if (std::abs(r12) < 0.99999f) {
        x = std::asin(std::clamp(-r12, -1.0f, 1.0f));
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // With x at 90 degrees up or down, y and z turn about the same axis, so z is set to 0 and
        // y takes the whole turn.
        x = r12 < 0 ? 1.5707964f : -1.5707964f;
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {Wrap360(x * Rad2Deg), Wrap360(y * Rad2Deg), Wrap360(z * Rad2Deg)};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    if (glm::dot(forward, forward) < 1e-12f) return IdentityRotation();
    const Vector3 f = glm::normalize(forward);
    Vector3 r = glm::cross(up, f);
    // When up is parallel to forward the cross product vanishes, so another axis stands in: Up, or
    // Right if forward is nearly vertical.
    if (glm::dot(r, r) < 1e-12f) r = glm::cross(std::abs(f.y) < 0.9f ? Up : Right, f);
    r = glm::normalize(r);
    const Vector3 u = glm::cross(f, r);
    return glm::quat_cast(glm::mat3(r, u, f));
}

float Angle(const Quaternion& a, const Quaternion& b) {
    // q and -q are the same rotation, hence the absolute value; the cap keeps rounding from
    // pushing acos out of its domain.
    const float d = std::min(std::abs(glm::dot(a, b)), 1.0f);
    return 2.0f * std::acos(d) * Rad2Deg;
}

Matrix4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    Matrix4 m = glm::mat4_cast(rotation);
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = Vector4(position, 1.0f);
    return m;
}

} // namespace Engine
