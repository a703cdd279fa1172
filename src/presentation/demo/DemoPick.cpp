#include "presentation/demo/DemoPick.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Zarel::Demo {

std::optional<float> RayHitDistance(const Engine::Ray& ray, const Engine::Bounds& localBox,
                                    const Engine::Matrix4& localToWorld) {
    // In the box's own space the box is axis aligned; the direction is not normalised
    // there, so the slab parameters stay world distances along the ray.
    const Engine::Matrix4 toLocal = glm::inverse(localToWorld);
    const Engine::Vector3 origin = Engine::Vector3(toLocal * Engine::Vector4(ray.origin, 1));
    const Engine::Vector3 direction = Engine::Vector3(toLocal * Engine::Vector4(ray.direction, 0));
    float nearest = 0, farthest = 1e30f;
    for (int axis = 0; axis < 3; ++axis) {
        const float lo = localBox.center[axis] - localBox.extents[axis];
        const float hi = localBox.center[axis] + localBox.extents[axis];
        if (std::abs(direction[axis]) < 1e-9f) {
            if (origin[axis] < lo || origin[axis] > hi) return std::nullopt;
            continue;
        }
        float t0 = (lo - origin[axis]) / direction[axis];
        float t1 = (hi - origin[axis]) / direction[axis];
        if (t0 > t1) std::swap(t0, t1);
        nearest = std::max(nearest, t0);
        farthest = std::min(farthest, t1);
        if (nearest > farthest) return std::nullopt;
    }
    return nearest;
}

} // namespace Zarel::Demo
