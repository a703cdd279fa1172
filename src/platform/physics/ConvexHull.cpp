/*
 * Turns a collider's points into a convex hull with Bullet's hull computer and carries that hull
 * into world space for a query. Build runs once per point set and works in doubles in local space:
 * it gathers the vertices, then the faces with outward normals, has KeepLargestFirst order and
 * store them, and last collects the distinct edge directions. ToWorld leaves the hull untouched
 * and writes the posed copy into the caller's scratch. Faces, loops and planes refer to vertices
 * by index, so the vertex order has to stay as Build made it.
 */
#include "platform/physics/ConvexHull.h"

#include <LinearMath/btConvexHullComputer.h>
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <limits>

namespace Engine {
namespace {

// Both directions must have unit length: the squared cross product is then the squared sine of the
// angle between them, so 1e-12 means about a millionth of a radian. Opposite directions count as
// the same, since an edge has no sense of its own.
bool SameDirection(const std::vector<Vec3d>& directions, const Vec3d& d) {
    for (const Vec3d& e : directions) {
        const Vec3d c = glm::cross(e, d);
        if (glm::dot(c, c) < 1e-12) return true;
    }
    return false;
}

} // namespace

// A face as the hull computer found it: its area orders the faces, and its corner loop
// stays only for the largest.
struct ConvexHull::FoundFace {
    Face face;
    double area;
    std::vector<int> loop;
};

bool ConvexHull::Build(std::span<const Vector3> points) {
    vertices.clear();
    faces.clear();
    edgeDirections.clear();
    leadFaceLoops.clear();
    leadFaceLoopEnds.clear();
    if (points.size() < 3) return false;

    btConvexHullComputer hull;
    hull.compute(&points[0].x, static_cast<int>(sizeof(Vector3)), static_cast<int>(points.size()),
                 0, 0);
    // The computer rounds to a grid internally; its vertices index the exact input points.
    for (int i = 0; i < hull.vertices.size(); ++i)
        vertices.emplace_back(points[static_cast<std::size_t>(hull.original_vertex_index[i])]);
    if (hull.faces.size() == 0) {
        vertices.clear();
        return false;
    }
    Vec3d centroid{0.0};
    for (const Vec3d& v : vertices)
        centroid += v;
    centroid /= static_cast<double>(vertices.size());

    std::vector<FoundFace> found;
    for (int f = 0; f < hull.faces.size(); ++f) {
        // Newell's normal over the face loop, turned to point away from the centroid.
        const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[f]];
        const btConvexHullComputer::Edge* e = first;
        Vec3d normal{0.0};
        std::vector<int> loop;
        do {
            loop.push_back(e->getSourceVertex());
            const Vec3d& p = vertices[static_cast<std::size_t>(e->getSourceVertex())];
            const Vec3d& q = vertices[static_cast<std::size_t>(e->getTargetVertex())];
            // Summing over all corners keeps the normal right even where three neighbours lie on
            // one line. The square (0,0), (1,0), (1,1), (0,1) at z = 0 sums to (0, 0, 2), which
            // gives the normal (0, 0, 1) and area 1.
            normal += Vec3d((p.y - q.y) * (p.z + q.z), (p.z - q.z) * (p.x + q.x),
                            (p.x - q.x) * (p.y + q.y));
            e = e->getNextEdgeOfFace();
        } while (e != first);
        // Newell's vector is twice the face's area long.
        const double length = glm::length(normal);
        // A face without area has no normal to divide out. Dropping it can leave the face list
        // empty, which is why the return value tests the faces kept.
        if (length <= 0) continue;
        normal /= length;
        const int anchor = first->getSourceVertex();
        // The tolerance keeps the winding's own normal where the centroid lies in the face's
        // plane, as it does for a flat point set.
        if (glm::dot(normal, vertices[static_cast<std::size_t>(anchor)] - centroid) < -1e-12)
            normal = -normal;
        found.push_back({{normal, anchor}, length / 2, std::move(loop)});
    }
    KeepLargestFirst(found);
    for (int i = 0; i < hull.edges.size(); ++i) {
        const btConvexHullComputer::Edge& e = hull.edges[i];
        if (e.getSourceVertex() > e.getTargetVertex()) continue; // each edge once
        const Vec3d d = vertices[static_cast<std::size_t>(e.getTargetVertex())] -
                        vertices[static_cast<std::size_t>(e.getSourceVertex())];
        const double length = glm::length(d);
        // Parallel edges add nothing to the separating-axis test: a box has twelve edges but
        // leaves three directions.
        if (length > 0 && !SameDirection(edgeDirections, d / length))
            edgeDirections.push_back(d / length);
    }
    return !faces.empty();
}

void ConvexHull::KeepLargestFirst(std::vector<FoundFace>& found) {
    // The stable sort keeps faces of equal area in the order the computer found them.
    std::stable_sort(found.begin(), found.end(),
                     [](const FoundFace& a, const FoundFace& b) { return a.area > b.area; });
    for (const FoundFace& f : found) {
        faces.push_back(f.face);
        // The size is tested after the push, so faces one to four keep their loops and the fifth
        // is the first to skip.
        if (faces.size() > LeadFaces) continue;
        leadFaceLoops.insert(leadFaceLoops.end(), f.loop.begin(), f.loop.end());
        // Each entry is where a loop ends and the next begins: a quad followed by a triangle gives
        // 4, 7.
        leadFaceLoopEnds.push_back(static_cast<int>(leadFaceLoops.size()));
    }
}

void ConvexHull::ToWorld(const Matrix4& localToWorld, ConvexScratch& scratch,
                         WorldShape& out) const {
    const glm::dmat4 m(localToWorld);
    const Mat3d linear(m);
    // Normals go through the inverse transpose so that non-uniform scale keeps them normal.
    const Mat3d normalMatrix = glm::transpose(glm::inverse(linear));
    scratch.points.clear();
    scratch.faceNormals.clear();
    scratch.faceOffsets.clear();
    scratch.edgeDirections.clear();
    Aabb bounds{Vec3d(std::numeric_limits<double>::infinity()),
                Vec3d(-std::numeric_limits<double>::infinity())};
    for (const Vec3d& v : vertices) {
        const Vec3d p = Vec3d(m * glm::dvec4(v, 1.0));
        scratch.points.push_back(p);
        bounds.min = glm::min(bounds.min, p);
        bounds.max = glm::max(bounds.max, p);
    }
    for (const Face& f : faces) {
        const Vec3d n = glm::normalize(normalMatrix * f.normal);
        scratch.faceNormals.push_back(n);
        // The plane offset is measured at a vertex already in world space, so the points have to
        // be transformed before the faces.
        scratch.faceOffsets.push_back(
            glm::dot(n, scratch.points[static_cast<std::size_t>(f.vertex)]));
    }
    for (const Vec3d& e : edgeDirections)
        scratch.edgeDirections.push_back(glm::normalize(linear * e));

    out = WorldShape{};
    out.kind = WorldShape::Kind::Convex;
    out.center = Vec3d(m[3]);
    // These refer to the scratch, so the next ToWorld on the same scratch overwrites what this
    // shape reads.
    out.points = scratch.points;
    out.faceNormals = scratch.faceNormals;
    out.faceOffsets = scratch.faceOffsets;
    out.edgeDirections = scratch.edgeDirections;
    // The loops index the points, so they hold in any pose: the shape reads the hull's own.
    out.leadFaceLoops = leadFaceLoops;
    out.leadFaceLoopEnds = leadFaceLoopEnds;
    out.bounds = bounds;
}

} // namespace Engine
