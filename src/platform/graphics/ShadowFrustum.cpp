/*
 * Fits an orthographic light camera around the casters' bounding sphere.
 */
#include "platform/graphics/ShadowFrustum.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

Matrix4 ShadowViewProjection(const Bounds& casters, const Vector3& lightDirection) {
    const Vector3 direction =
        glm::length(lightDirection) > 1e-6f ? glm::normalize(lightDirection) : Vector3(0, -1, 0);
    const float radius = std::max(glm::length(casters.extents) * 1.02f, 0.01f);
    const Vector3 eye = casters.center - direction * radius * 2.0f;
    // With a nearly vertical light, a Y up would run parallel to the view and leave lookAt no
    // sideways axis.
    const Vector3 up = std::abs(direction.y) > 0.99f ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
    const Matrix4 view = glm::lookAt(eye, casters.center, up);
    // The eye stands 2 radii away, so the sphere spans depths 1 to 3, inside both planes.
    const Matrix4 projection =
        glm::ortho(-radius, radius, -radius, radius, radius * 0.5f, radius * 3.5f);
    return projection * view;
}

} // namespace Engine
