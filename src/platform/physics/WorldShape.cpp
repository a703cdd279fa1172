/*
 * Builds the world-space shapes and answers the basic geometric questions about them. The
 * factories fill the core, the radius and bounds that enclose both, so a cheap bounds test can
 * come before an exact one. The direction and support queries then read the core according to its
 * kind.
 */
#include "platform/physics/WorldShape.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>

namespace Engine {

Aabb Aabb::Empty() {
    // Inverted infinities make this the neutral start for Merged: the first box merged in comes
    // out unchanged.
    const double far = std::numeric_limits<double>::infinity();
    return {Vec3d(far), Vec3d(-far)};
}

double Aabb::RayEntry(const Vec3d& origin, const Vec3d& direction, double maxDistance) const {
    constexpr double Slack = 1e-6;
    // Starting at 0 ignores crossings behind the origin and makes a ray from inside return 0.
    double enter = 0;
    double leave = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        const double low = min[axis] - Slack - origin[axis];
        const double high = max[axis] + Slack - origin[axis];
        const double d = direction[axis];
        // A ray parallel to this pair of planes never crosses them, so it misses unless its origin
        // lies between them; dividing could give NaN.
        if (d == 0) {
            if (low > 0 || high < 0) return -1;
            continue;
        }
        const double t0 = low / d;
        const double t1 = high / d;
        // A negative direction swaps the two crossings, hence min and max. The ray is inside the
        // box only while it is between all three pairs of planes.
        enter = std::max(enter, std::min(t0, t1));
        leave = std::min(leave, std::max(t0, t1));
        if (enter > leave) return -1;
    }
    return enter;
}

WorldShape WorldShape::Box(const Vec3d& center, const Mat3d& axes, const Vec3d& halfExtents) {
    WorldShape s;
    s.kind = Kind::Box;
    s.center = center;
    s.axes = axes;
    s.halfExtents = glm::abs(halfExtents);
    Vec3d reach{0.0};
    // Each axis adds its absolute share: a square with half extents of 1 turned by 45 degrees
    // reaches about 1.414 along x and y.
    for (int i = 0; i < 3; ++i)
        reach += glm::abs(axes[i]) * s.halfExtents[i];
    s.bounds = {center - reach, center + reach};
    return s;
}

WorldShape WorldShape::Sphere(const Vec3d& center, double radius) {
    WorldShape s;
    s.kind = Kind::Sphere;
    s.center = s.segmentA = s.segmentB = center;
    s.radius = std::abs(radius);
    s.bounds = {center - s.radius, center + s.radius};
    return s;
}

WorldShape WorldShape::Capsule(const Vec3d& a, const Vec3d& b, double radius) {
    WorldShape s;
    s.kind = Kind::Capsule;
    s.center = (a + b) * 0.5;
    s.segmentA = a;
    s.segmentB = b;
    s.radius = std::abs(radius);
    s.bounds = {glm::min(a, b) - s.radius, glm::max(a, b) + s.radius};
    return s;
}

std::span<const Vec3d> WorldShape::FaceNormals() const {
    if (kind == Kind::Box) return {&axes[0], 3};
    return faceNormals;
}

std::span<const Vec3d> WorldShape::EdgeDirections() const {
    if (kind == Kind::Box) return {&axes[0], 3};
    return edgeDirections;
}

Vec3d WorldShape::CoreSupport(const Vec3d& direction) const {
    switch (kind) {
    case Kind::Box: {
        Vec3d p = center;
        // The farthest corner takes the positive side of each axis that does not point against the
        // direction.
        for (int i = 0; i < 3; ++i)
            p += axes[i] * (glm::dot(direction, axes[i]) >= 0 ? halfExtents[i] : -halfExtents[i]);
        return p;
    }
    case Kind::Sphere:
        return center;
    case Kind::Capsule:
        return glm::dot(direction, segmentB - segmentA) >= 0 ? segmentB : segmentA;
    case Kind::Convex: {
        // An empty hull falls back to its center, so callers still get a point.
        Vec3d best = points.empty() ? center : points[0];
        double bestDot = glm::dot(best, direction);
        for (const Vec3d& p : points) {
            const double d = glm::dot(p, direction);
            if (d > bestDot) {
                bestDot = d;
                best = p;
            }
        }
        return best;
    }
    }
    return center;
}

} // namespace Engine
