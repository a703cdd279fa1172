/*
 * Finds where a ray first enters a box, sphere, capsule or convex hull. Raycast picks the test by
 * the shape's kind and applies the distance limit afterwards, so the helpers work on a ray without
 * an end. A helper that succeeds gives the distance to the entry and the outward normal there; a
 * ray that starts inside the shape is a miss. The direction must have unit length, because
 * RaySphere's quadratic leaves out its squared length and distances are counted in multiples of
 * it.
 */
#include "platform/physics/ShapeQueries.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <limits>
#include <span>

namespace Engine::Narrowphase {
namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();
// Below this a direction component counts as running along a slab or face, which keeps near-zero
// values out of the divisions. RayCapsule compares it with a squared length, where it stands for a
// sine of about 3e-8.
constexpr double Parallel = 1e-15;

// Slabs in the box's own frame; the entering slab gives the normal.
bool RayBox(const Vec3d& origin, const Vec3d& direction, const WorldShape& box, RayResult& out) {
    // The axes are orthonormal columns, so the transpose undoes the rotation. Lengths are kept,
    // and a distance found in this frame holds in world space too.
    const Vec3d o = glm::transpose(box.axes) * (origin - box.center);
    const Vec3d d = glm::transpose(box.axes) * direction;
    double enter = -Infinity, exit = Infinity;
    Vec3d normal{0.0};
    for (int i = 0; i < 3; ++i) {
        const double h = box.halfExtents[i];
        // A ray along this slab never crosses its two planes: outside them it misses the box,
        // between them the slab sets no limit.
        if (std::abs(d[i]) < Parallel) {
            if (std::abs(o[i]) > h) return false;
            continue;
        }
        // With h = 1, o = 3 and d = -1 this gives near = 4 and far = 2; the swap makes them 2 and
        // 4, and side = 1 picks the face on the positive end of the axis.
        double near = (-h - o[i]) / d[i], far = (h - o[i]) / d[i];
        double side = -1;
        if (near > far) {
            std::swap(near, far);
            side = 1;
        }
        // The ray is in the box only once it is in all three slabs, so the latest entry counts,
        // and its slab owns the normal.
        if (near > enter) {
            enter = near;
            normal = box.axes[i] * side;
        }
        exit = std::min(exit, far);
        if (enter > exit) return false;
    }
    // An origin exactly on a face, heading in, has enter = 0 and still hits, unlike in RayConvex.
    if (enter < 0) return false; // behind, or starting inside
    out = {enter, normal};
    return true;
}

// Nearest entry into a sphere; false from inside or behind.
bool RaySphere(const Vec3d& origin, const Vec3d& direction, const Vec3d& center, double radius,
               RayResult& out) {
    const Vec3d oc = origin - center;
    // Distances to the surface solve t * t + 2 * b * t + c = 0, and c is negative for an origin
    // inside. A sphere of radius 1 centred 5 ahead gives c = 24, b = -5, disc = 1 and t = 4.
    const double c = glm::dot(oc, oc) - radius * radius;
    if (c < 0) return false;
    const double b = glm::dot(oc, direction);
    const double disc = b * b - c;
    if (disc < 0) return false;
    const double t = -b - std::sqrt(disc);
    if (t < 0) return false;
    out = {t, (origin + direction * t - center) / radius};
    return true;
}

// Clamps the projection of p onto the segment to its ends; when a and b coincide, t stays 0 and
// the distance is to a.
double SegmentDistanceSquared(const Vec3d& p, const Vec3d& a, const Vec3d& b) {
    const Vec3d ab = b - a;
    const double length2 = glm::dot(ab, ab);
    const double t = length2 > 0 ? glm::clamp(glm::dot(p - a, ab) / length2, 0.0, 1.0) : 0.0;
    const Vec3d q = a + ab * t - p;
    return glm::dot(q, q);
}

// The side of the capsule's cylinder, then its two end spheres; the nearest wins.
bool RayCapsule(const Vec3d& origin, const Vec3d& direction, const WorldShape& capsule,
                RayResult& out) {
    const Vec3d a = capsule.segmentA, b = capsule.segmentB;
    const double r = capsule.radius;
    // The whole capsule has to be ruled out here: an origin inside the cylinder but outside both
    // end spheres would otherwise report a sphere's surface that lies within the capsule.
    if (SegmentDistanceSquared(origin, a, b) < r * r) return false;
    RayResult best{Infinity, Vec3d(0.0)};
    const Vec3d ab = b - a;
    const double length2 = glm::dot(ab, ab);
    if (length2 > 0) {
        const Vec3d ao = origin - a;
        // Taking away the parts along the axis leaves a ray against a circle of radius r. A ray
        // parallel to the axis has qa near 0 and can only enter through an end sphere.
        const Vec3d dPerp = direction - ab * (glm::dot(direction, ab) / length2);
        const Vec3d oPerp = ao - ab * (glm::dot(ao, ab) / length2);
        const double qa = glm::dot(dPerp, dPerp);
        const double qb = 2 * glm::dot(dPerp, oPerp);
        const double qc = glm::dot(oPerp, oPerp) - r * r;
        const double disc = qb * qb - 4 * qa * qc;
        if (qa > Parallel && disc >= 0) {
            const double t = (-qb - std::sqrt(disc)) / (2 * qa);
            // The quadratic treats the cylinder as endless, so an entry counts only where its
            // fraction along the segment is within 0 to 1.
            const double along = glm::dot(ao + direction * t, ab) / length2;
            if (t >= 0 && along >= 0 && along <= 1) best = {t, (oPerp + dPerp * t) / r};
        }
    }
    for (const Vec3d& end : {a, b}) {
        RayResult cap;
        if (RaySphere(origin, direction, end, r, cap) && cap.distance < best.distance) best = cap;
    }
    if (best.distance == Infinity) return false;
    out = best;
    return true;
}

// Whether `p`, on the plane of a face with normal `n`, lies strictly inside the face's
// loop of corners: on the same side of every edge, whichever way the loop runs.
bool InsideFace(const Vec3d& p, const Vec3d& n, std::span<const Vec3d> points,
                std::span<const int> loop) {
    bool left = false, right = false;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const Vec3d& a = points[static_cast<std::size_t>(loop[i])];
        const Vec3d& b = points[static_cast<std::size_t>(loop[(i + 1) % loop.size()])];
        const double side = glm::dot(glm::cross(b - a, p - a), n);
        // A point on an edge has side = 0, sets both flags and is refused, which leaves edge hits
        // to the full clipping.
        left = left || side >= 0;
        right = right || side <= 0;
        if (left && right) return false;
    }
    return true;
}

// The hull lies behind each face's plane, so a ray from outside that crosses a face
// enters the hull there: most taps land on one of a few large faces, and so need none
// of the others. False sends the ray on to the full clipping.
bool RayThroughLeadFace(const Vec3d& origin, const Vec3d& direction, const WorldShape& hull,
                        RayResult& out) {
    std::size_t begin = 0;
    // Lead faces share their indices with the first face planes, and each loop end is also the
    // next loop's start: ends 4 and 7 mean corners 0 to 3 and 4 to 6.
    for (std::size_t f = 0; f < hull.leadFaceLoopEnds.size(); ++f) {
        const auto end = static_cast<std::size_t>(hull.leadFaceLoopEnds[f]);
        const Vec3d& n = hull.faceNormals[f];
        const double height = glm::dot(n, origin) - hull.faceOffsets[f];
        const double speed = glm::dot(n, direction);
        if (height > 0 && speed < 0) {
            const double t = -height / speed;
            if (InsideFace(origin + direction * t, n, hull.points,
                           hull.leadFaceLoops.subspan(begin, end - begin))) {
                out = {t, n};
                return true;
            }
        }
        // Has to run for skipped faces too, or the next loop would start at the wrong corner.
        begin = end;
    }
    return false;
}

// Clipping by the hull's face planes (Cyrus-Beck).
bool RayConvex(const Vec3d& origin, const Vec3d& direction, const WorldShape& hull,
               RayResult& out) {
    if (hull.faceNormals.empty()) return false;
    if (RayThroughLeadFace(origin, direction, hull, out)) return true;
    double enter = -Infinity, exit = Infinity;
    Vec3d normal{0.0};
    bool outside = false;
    for (std::size_t i = 0; i < hull.faceNormals.size(); ++i) {
        const Vec3d& n = hull.faceNormals[i];
        const double height = glm::dot(n, origin) - hull.faceOffsets[i];
        const double speed = glm::dot(n, direction);
        // In front of even one plane means outside the hull. An origin on the surface is in front
        // of none and so misses.
        outside = outside || height > 0;
        if (std::abs(speed) < Parallel) {
            if (height > 0) return false;
            continue;
        }
        const double t = -height / speed;
        // Against the normal the ray goes behind the plane, along it the ray comes out. It is
        // within the hull from the last entry to the first exit, so a crossed pair is a miss.
        if (speed < 0) {
            if (t > enter) {
                enter = t;
                normal = n;
            }
        } else {
            exit = std::min(exit, t);
        }
        if (enter > exit) return false;
    }
    if (!outside || enter < 0) return false;
    out = {enter, normal};
    return true;
}

} // namespace

bool Raycast(const Vec3d& origin, const Vec3d& direction, double maxDistance,
             const WorldShape& shape, RayResult& out) {
    RayResult hit;
    bool found = false;
    switch (shape.kind) {
    case WorldShape::Kind::Box:
        found = RayBox(origin, direction, shape, hit);
        break;
    case WorldShape::Kind::Sphere:
        found = RaySphere(origin, direction, shape.center, shape.radius, hit);
        break;
    case WorldShape::Kind::Capsule:
        found = RayCapsule(origin, direction, shape, hit);
        break;
    case WorldShape::Kind::Convex:
        found = RayConvex(origin, direction, shape, hit);
        break;
    }
    // A hit exactly at maxDistance counts. On a miss `out` keeps what the caller had in it.
    if (!found || hit.distance > maxDistance) return false;
    out = hit;
    return true;
}

} // namespace Engine::Narrowphase
