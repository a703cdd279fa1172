#pragma once

#include "platform/physics/WorldShape.h"

namespace Engine::Narrowphase {

struct GjkResult {
    bool intersecting = false; // the cores share a point
    double distance = 0;       // between the cores
    Vec3d pointA{0.0};         // closest points on the cores
    Vec3d pointB{0.0};
};

// Distance between the convex cores of two shapes (radii left out), with `a` moved
// by `offsetA`. In double precision the distance of separated shapes is good to
// about 1e-9, far below the tolerance of every answer built on it.
GjkResult Distance(const WorldShape& a, const WorldShape& b, const Vec3d& offsetA = Vec3d(0.0));

} // namespace Engine::Narrowphase
