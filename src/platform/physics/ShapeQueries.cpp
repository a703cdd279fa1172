#include "platform/physics/ShapeQueries.h"

#include "platform/physics/Gjk.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace Engine::Narrowphase {
namespace {

struct Interval {
    double min;
    double max;
};

Interval Project(const WorldShape& s, const Vec3d& axis) {
    if (s.kind == WorldShape::Kind::Box) {
        const double c = glm::dot(s.center, axis);
        double r = 0;
        for (int i = 0; i < 3; ++i)
            r += s.halfExtents[i] * std::abs(glm::dot(s.axes[i], axis));
        return {c - r, c + r};
    }
    Interval span{glm::dot(s.points[0], axis), glm::dot(s.points[0], axis)};
    for (const Vec3d& p : s.points) {
        const double d = glm::dot(p, axis);
        span.min = std::min(span.min, d);
        span.max = std::max(span.max, d);
    }
    return span;
}

// True when the shapes do not interpenetrate by more than the tolerance along
// `axis` (unit length).
bool SeparatedAlong(const WorldShape& a, const WorldShape& b, const Vec3d& axis) {
    const Interval ia = Project(a, axis), ib = Project(b, axis);
    return std::min(ia.max - ib.min, ib.max - ia.min) <= ContactTolerance;
}

bool SeparatedByFaces(const WorldShape& faces, const WorldShape& a, const WorldShape& b) {
    for (const Vec3d& n : faces.FaceNormals())
        if (SeparatedAlong(a, b, n)) return true;
    return false;
}

// The query shapes that sweep (boxes, spheres, capsules) moved by `offset`.
WorldShape Translated(WorldShape s, const Vec3d& offset) {
    s.center += offset;
    s.segmentA += offset;
    s.segmentB += offset;
    s.bounds = {s.bounds.min + offset, s.bounds.max + offset};
    return s;
}

} // namespace

bool PolytopesOverlap(const WorldShape& a, const WorldShape& b) {
    // Edge pairs closer to parallel than this (the sine of their angle) are skipped.
    constexpr double ParallelSine2 = 1e-12;
    if (a.kind == WorldShape::Kind::Convex && a.points.empty()) return false;
    if (b.kind == WorldShape::Kind::Convex && b.points.empty()) return false;
    if (SeparatedByFaces(a, a, b) || SeparatedByFaces(b, a, b)) return false;
    for (const Vec3d& ea : a.EdgeDirections()) {
        for (const Vec3d& eb : b.EdgeDirections()) {
            const Vec3d axis = glm::cross(ea, eb);
            const double length2 = glm::dot(axis, axis);
            if (length2 < ParallelSine2) continue;
            if (SeparatedAlong(a, b, axis / std::sqrt(length2))) return false;
        }
    }
    return true;
}

bool Overlaps(const WorldShape& a, const WorldShape& b) {
    if (!a.bounds.Overlaps(b.bounds)) return false;
    if (!a.IsRound() && !b.IsRound()) return PolytopesOverlap(a, b);
    if ((a.kind == WorldShape::Kind::Convex && a.points.empty()) ||
        (b.kind == WorldShape::Kind::Convex && b.points.empty()))
        return false;
    const GjkResult core = Distance(a, b);
    return core.distance < a.radius + b.radius - ContactTolerance;
}

bool Sweep(const WorldShape& moving, const Vec3d& direction, double maxDistance,
           const WorldShape& target, SweepResult& out) {
    if (moving.kind == WorldShape::Kind::Convex) return false; // hulls are targets, never swept
    // Conservative advancement: the distance along a straight sweep of convex shapes
    // is convex in the travelled distance, so stepping by gap / closing speed never
    // passes the first contact. Face contacts converge in one or two steps.
    constexpr int MaxSteps = 64;
    constexpr double ContactGap = 1e-6;
    if (Overlaps(moving, target)) {
        out = {0.0, Vec3d(0.0), -direction, true};
        return true;
    }
    const double radii = moving.radius + target.radius;
    double travelled = 0;
    for (int step = 0; step < MaxSteps; ++step) {
        const GjkResult core = Distance(moving, target, direction * travelled);
        if (core.intersecting || core.distance < 1e-12) {
            // Touching cores give no normal: it is a hit when a little more travel
            // would interpenetrate, and not when the shapes part.
            const double probe = 4 * ContactTolerance;
            if (travelled == 0 && !Overlaps(Translated(moving, direction * probe), target))
                return false;
            out = {travelled, core.pointB, -direction, false};
            return true;
        }
        const Vec3d normal = (core.pointA - core.pointB) / core.distance;
        const double gap = core.distance - radii;
        const double closing = -glm::dot(direction, normal);
        if (gap < ContactGap) {
            if (travelled == 0 && closing <= 0) return false; // touching and leaving
            out = {travelled, core.pointB + normal * target.radius, normal, false};
            return true;
        }
        if (closing <= 1e-12) return false;
        travelled += gap / closing;
        if (travelled > maxDistance) return false;
    }
    return false;
}

} // namespace Engine::Narrowphase
