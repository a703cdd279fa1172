#pragma once

#include <glm/mat3x3.hpp>
#include <glm/vec3.hpp>
#include <span>

namespace Engine {

using Vec3d = glm::dvec3;
using Mat3d = glm::dmat3;

// An axis-aligned box in world space; touching boxes count as overlapping, so that
// the exact tests behind it decide every borderline case.
struct Aabb {
    Vec3d min{0.0};
    Vec3d max{0.0};

    bool Overlaps(const Aabb& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y &&
               min.z <= o.max.z && o.min.z <= max.z;
    }
    // A box that overlaps nothing, not even itself.
    static Aabb Empty();
    Aabb Grown(double amount) const { return {min - amount, max + amount}; }
    Aabb Merged(const Aabb& o) const { return {glm::min(min, o.min), glm::max(max, o.max)}; }
    // Whether a ray from `origin` along the unit `direction` may meet the box within
    // `maxDistance`: the cheap test before an exact one, so the box is taken a hair
    // larger than it is and a ray that grazes it still counts.
    bool MayMeetRay(const Vec3d& origin, const Vec3d& direction, double maxDistance) const {
        return RayEntry(origin, direction, maxDistance) >= 0;
    }
    // How far along that ray it enters the box so taken (0 from inside), or -1 when it
    // misses it within `maxDistance`.
    double RayEntry(const Vec3d& origin, const Vec3d& direction, double maxDistance) const;
};

// A collider or a query volume in world space. Every shape is a convex core (a box,
// a point set, a segment or a point) grown by a radius. Double precision keeps the
// answers for millimetre-thin cardboard out of the rounding noise of float poses.
struct WorldShape {
    enum class Kind { Box, Sphere, Capsule, Convex };

    Kind kind = Kind::Box;
    Vec3d center{0.0};      // box centre, sphere centre, capsule midpoint
    Mat3d axes{1.0};        // box axes as unit columns
    Vec3d halfExtents{0.0}; // box
    Vec3d segmentA{0.0};    // capsule core; the centre for a sphere
    Vec3d segmentB{0.0};
    double radius = 0;
    // Convex hulls, in world space; the storage belongs to whoever built the shape.
    std::span<const Vec3d> points;
    std::span<const Vec3d> faceNormals;    // outward, unit length
    std::span<const double> faceOffsets;   // plane i: dot(faceNormals[i], x) == faceOffsets[i]
    std::span<const Vec3d> edgeDirections; // one per distinct direction, unit length
    // The corners of the hull's largest faces (faces 0, 1, ... in that order), as indices
    // into `points` around each face; face i ends at leadFaceLoopEnds[i]. A ray through
    // one of them needs no other face.
    std::span<const int> leadFaceLoops;
    std::span<const int> leadFaceLoopEnds;
    Aabb bounds;

    static WorldShape Box(const Vec3d& center, const Mat3d& axes, const Vec3d& halfExtents);
    static WorldShape Sphere(const Vec3d& center, double radius);
    static WorldShape Capsule(const Vec3d& a, const Vec3d& b, double radius);

    bool IsRound() const { return kind == Kind::Sphere || kind == Kind::Capsule; }
    // The box's axes double as its face normals and its edge directions.
    std::span<const Vec3d> FaceNormals() const;
    std::span<const Vec3d> EdgeDirections() const;
    // The farthest point of the core along `direction` (the radius left out).
    Vec3d CoreSupport(const Vec3d& direction) const;
};

} // namespace Engine
