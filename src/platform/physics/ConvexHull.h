#pragma once

#include "platform/math/Math.h"
#include "platform/physics/WorldShape.h"

#include <span>
#include <vector>

namespace Engine {

// Storage for a hull carried into world space for one query; reused from query to
// query so that a query allocates nothing once it has seen its largest hull.
struct ConvexScratch {
    std::vector<Vec3d> points;
    std::vector<Vec3d> faceNormals;
    std::vector<double> faceOffsets;
    std::vector<Vec3d> edgeDirections;
};

// The convex hull of a point set, in the local space of its collider: vertices,
// outward face planes and the distinct edge directions that the separating-axis
// test and the ray clipping need.
class ConvexHull {
public:
    // False (and an empty hull) when the points span no polygon.
    bool Build(std::span<const Vector3> points);
    bool Empty() const { return faces.empty(); }
    const std::vector<Vec3d>& Vertices() const { return vertices; }

    // The hull under a local-to-world matrix, written into `scratch`, which `out`
    // then points into; for the lead faces' corner loops, which no pose changes, `out`
    // points into the hull itself, so the hull must outlive it.
    void ToWorld(const Matrix4& localToWorld, ConvexScratch& scratch, WorldShape& out) const;

    // The faces are kept largest first, and the loops of the first of them stay for the
    // rays (see WorldShape::leadFaceLoops).
    static constexpr std::size_t LeadFaces = 4;

private:
    struct Face {
        Vec3d normal;
        int vertex; // any vertex on the face, to place the plane
    };
    struct FoundFace;
    void KeepLargestFirst(std::vector<FoundFace>& found);

    std::vector<Vec3d> vertices;
    std::vector<Face> faces;
    std::vector<Vec3d> edgeDirections;
    std::vector<int> leadFaceLoops;
    std::vector<int> leadFaceLoopEnds;
};

} // namespace Engine
