#pragma once

#include "platform/physics/WorldShape.h"

namespace Engine::Narrowphase {

// Shapes overlap only when they interpenetrate by more than this (world units).
// It absorbs the rounding of float poses, nothing more: two pieces of cardboard
// that touch, or lie a millimetre apart, never overlap; half a millimetre of
// interpenetration always does. No collision margin takes part in any answer.
inline constexpr double ContactTolerance = 1e-5;

// Polytopes (boxes, convex hulls) by separating axes: the face normals of both and
// the cross products of their edge directions. Parallel edge pairs give no axis of
// their own; the face normals already cover them.
bool PolytopesOverlap(const WorldShape& a, const WorldShape& b);

// Any two shapes: separating axes for two polytopes, core distance against the
// radii when one of them is round.
bool Overlaps(const WorldShape& a, const WorldShape& b);

struct RayResult {
    double distance = 0;
    Vec3d normal{0.0};
};

// A ray (unit direction) against a shape's surface, hits from 0 to maxDistance.
// A ray that starts inside a shape does not hit it.
bool Raycast(const Vec3d& origin, const Vec3d& direction, double maxDistance,
             const WorldShape& shape, RayResult& out);

struct SweepResult {
    double distance = 0;
    Vec3d point{0.0};
    Vec3d normal{0.0};
    bool startedOverlapping = false;
};

// `moving` (a box, sphere or capsule) translated along the unit `direction` until it first touches
// `target`. A shape that overlaps at the start hits at distance 0 with the normal against the
// direction and no point; one that only touches and moves away does not hit.
bool Sweep(const WorldShape& moving, const Vec3d& direction, double maxDistance,
           const WorldShape& target, SweepResult& out);

} // namespace Engine::Narrowphase
