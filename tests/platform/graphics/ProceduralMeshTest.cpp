/*
 * Checks generated meshes by their geometry instead of by stored vertex lists. Each shape is
 * welded by position to test that its surface is closed and evenly wound, then its normals, bounds
 * and enclosed volume are compared with what the descriptor asks for. Further tests cover the
 * cutting of strips, bevel shading, the correction of descriptors out of range, and the cache that
 * lets like descriptors share a mesh.
 */
#include "platform/graphics/ProceduralMesh.h"

#include "support/CaseName.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <tuple>

namespace {

using Engine::MeshData;
using Engine::MeshDescriptor;
using Engine::MeshShape;
using Engine::Vector3;

// Positions that meet at a seam are separate vertices (each face has its own normals
// and uvs); welding them by position shows the surface underneath.
std::vector<int> Weld(const MeshData& mesh) {
    // Coordinates are rounded to steps of 0.00001, so that small float differences do not split a
    // point: 0.5 and 0.500001 both become 50000.
    std::map<std::tuple<long, long, long>, int> ids;
    std::vector<int> out;
    for (const Vector3& p : mesh.positions) {
        const auto key =
            std::make_tuple(std::lround(p.x * 1e5), std::lround(p.y * 1e5), std::lround(p.z * 1e5));
        // A new position gets the next free number, while emplace leaves a known one alone and
        // returns its entry. Either way the result is the id of that point, with one entry for
        // each vertex of the mesh.
        out.push_back(ids.emplace(key, static_cast<int>(ids.size())).first->second);
    }
    return out;
}

// Closed and consistently wound: after welding, every edge is used exactly once in
// each direction.
bool IsClosed(const MeshData& mesh, std::string& why) {
    const std::vector<int> id = Weld(mesh);
    std::map<std::pair<int, int>, int> edges;
    // Written as t + 2 < size because size - 2 would wrap around to a huge unsigned number on an
    // empty mesh.
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const int v[3] = {id[mesh.indices[t]], id[mesh.indices[t + 1]], id[mesh.indices[t + 2]]};
        // Looks at welded ids, so it also catches triangles whose vertices are distinct in the
        // mesh but lie on one spot. Such a triangle would add an edge from a point to itself.
        if (v[0] == v[1] || v[1] == v[2] || v[0] == v[2]) {
            why = "degenerate triangle " + std::to_string(t / 3);
            return false;
        }
        // Edges are stored with their direction. A triangle 0, 1, 2 adds 0-1, 1-2 and 2-0, and a
        // neighbour wound the same way runs along the shared edge in reverse.
        for (int k = 0; k < 3; ++k)
            ++edges[{v[k], v[(k + 1) % 3]}];
    }
    for (const auto& [edge, count] : edges) {
        // A hole leaves an edge without its reverse, and a flipped triangle makes one direction
        // count twice. The presence check must come before at, which throws on a missing key.
        if (count != 1 || edges.count({edge.second, edge.first}) == 0 ||
            edges.at({edge.second, edge.first}) != 1) {
            why = "edge " + std::to_string(edge.first) + "-" + std::to_string(edge.second) +
                  " is open or doubled";
            return false;
        }
    }
    return true;
}

// The divergence theorem: positive when triangles face out, equal to the volume.
float SignedVolume(const MeshData& mesh) {
    // Summed in double because many small terms of either sign would lose precision in float.
    double volume = 0;
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const Vector3& a = mesh.positions[mesh.indices[t]];
        const Vector3& b = mesh.positions[mesh.indices[t + 1]];
        const Vector3& c = mesh.positions[mesh.indices[t + 2]];
        // Each term is the signed volume of the tetrahedron between the origin and one triangle.
        // Triangles facing away from the origin add and those facing it subtract, so a closed mesh
        // sums to its volume: 6 for the 1 x 2 x 3 box.
        volume += glm::dot(a, glm::cross(b, c)) / 6.0;
    }
    return static_cast<float>(volume);
}

struct ShapeCase {
    const char* name;
    MeshDescriptor descriptor;
    float expectedVolume;
    // A fraction of the expected volume: 0.01 on a unit sphere of about 0.5236 allows an error of
    // about 0.005.
    float volumeTolerance; // relative
};
[[maybe_unused]] void PrintTo(const ShapeCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr float Pi = 3.14159265f;

class ProceduralMeshShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ProceduralMeshShapes, AreClosedWithUnitNormalsOutwardFacesAndBoundsOfTheirSize) {
    const ShapeCase& c = GetParam();
    const MeshData mesh = Engine::BuildMesh(c.descriptor);
    ASSERT_GT(mesh.TriangleCount(), 0u);
    ASSERT_EQ(mesh.normals.size(), mesh.positions.size());
    ASSERT_EQ(mesh.uvs.size(), mesh.positions.size());
    std::string why;
    EXPECT_TRUE(IsClosed(mesh, why)) << why;
    EXPECT_TRUE(mesh.closed);
    for (const Vector3& n : mesh.normals)
        ASSERT_NEAR(glm::length(n), 1.0f, 1e-4f);
    // Each vertex normal leans the way its triangle faces.
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const Vector3& a = mesh.positions[mesh.indices[t]];
        // The cross product is not normalised, since only the sign of its dot product with the
        // normals matters. A triangle without area gives zero and fails the strict comparison too.
        const Vector3 face = glm::cross(mesh.positions[mesh.indices[t + 1]] - a,
                                        mesh.positions[mesh.indices[t + 2]] - a);
        for (int k = 0; k < 3; ++k)
            ASSERT_GT(glm::dot(face, mesh.normals[mesh.indices[t + static_cast<std::size_t>(k)]]),
                      0.0f)
                << "triangle " << t / 3;
    }
    // The bounds are held to the corrected size, so a case with a size out of range would be
    // judged by what Sanitized makes of it.
    const Vector3 size = c.descriptor.Sanitized().size;
    EXPECT_NEAR(mesh.bounds.center.x, 0, 1e-5f);
    EXPECT_NEAR(mesh.bounds.center.y, 0, 1e-5f);
    EXPECT_NEAR(mesh.bounds.center.z, 0, 1e-5f);
    for (int axis = 0; axis < 3; ++axis)
        EXPECT_NEAR(mesh.bounds.Size()[axis], size[axis], 1e-5f) << "axis " << axis;
    EXPECT_NEAR(SignedVolume(mesh), c.expectedVolume, c.expectedVolume * c.volumeTolerance);
}

// Leaving segments at 0 asks for the shape's default, which for a cylinder is 24.
MeshDescriptor Shape(MeshShape shape, Vector3 size, float radius = 0, int segments = 0) {
    MeshDescriptor d;
    d.shape = shape;
    d.size = size;
    d.radius = radius;
    d.segments = segments;
    return d;
}

// A rounded box loses the corners a sphere of its radius does not fill.
float RoundedBoxVolume(Vector3 s, float r) {
    // The box shrunk by the radius on each side is the core. Around it lie six slabs of thickness
    // r, twelve quarter cylinders that make one full cylinder per axis, and eight corners that
    // make one sphere. With size 1 and radius 0.5 the core vanishes and only the sphere of about
    // 0.5236 is left.
    const Vector3 inner = s - Vector3(2 * r);
    return inner.x * inner.y * inner.z +
           2 * r * (inner.x * inner.y + inner.y * inner.z + inner.x * inner.z) +
           Pi * r * r * (inner.x + inner.y + inner.z) + 4.0f / 3.0f * Pi * r * r * r;
}

// Flat shapes get tight tolerances, while curved ones need room because flat facets cut inside the
// true surface: a regular polygon of 48 sides fills about 99.7% of its circle. The ellipsoid has
// the volume of the unit sphere, as its half sizes 1, 0.5 and 0.25 also multiply to 0.125.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ProceduralMeshShapes,
    ::testing::Values(
        ShapeCase{"box", Shape(MeshShape::Box, {1, 2, 3}), 6, 1e-5f},
        ShapeCase{"flat_box", Shape(MeshShape::Box, {1, 0.01f, 1}), 0.01f, 1e-4f},
        ShapeCase{"rounded_box", Shape(MeshShape::RoundedBox, {1.2f, 0.8f, 0.04f}, 0.016f, 3),
                  RoundedBoxVolume({1.2f, 0.8f, 0.04f}, 0.016f), 0.01f},
        ShapeCase{"rounded_cube_full_round", Shape(MeshShape::RoundedBox, {1, 1, 1}, 0.5f, 6),
                  4.0f / 3.0f * Pi * 0.125f, 0.03f},
        ShapeCase{"rounded_box_one_step", Shape(MeshShape::RoundedBox, {2, 1, 1}, 0.2f, 1),
                  RoundedBoxVolume({2, 1, 1}, 0.2f), 0.03f},
        ShapeCase{"cylinder", Shape(MeshShape::Cylinder, {1, 2, 1}, 0, 48), Pi * 0.25f * 2, 0.01f},
        ShapeCase{"elliptic_cylinder", Shape(MeshShape::Cylinder, {2, 0.5f, 1}),
                  Pi * 1 * 0.5f * 0.5f, 0.02f},
        ShapeCase{"sphere", Shape(MeshShape::Sphere, {1, 1, 1}, 0, 48), 4.0f / 3.0f * Pi * 0.125f,
                  0.01f},
        ShapeCase{"ellipsoid", Shape(MeshShape::Sphere, {2, 1, 0.5f}), 4.0f / 3.0f * Pi * 0.125f,
                  0.04f},
        ShapeCase{"strip", Shape(MeshShape::Strip, {0.2f, 0.005f, 2}, 0, 24), 0.002f, 1e-4f}),
    Testing::CaseName());

TEST(ProceduralMesh, StripIsCutIntoEvenPiecesAlongItsLength) {
    const MeshData strip = Engine::BuildMesh(Shape(MeshShape::Strip, {0.2f, 0.01f, 3}, 0, 12));
    std::set<long> rows;
    for (const Vector3& p : strip.positions)
        rows.insert(std::lround(p.z * 1e4));
    // Twelve pieces have thirteen cross-sections. The set merges vertices that share a z and sorts
    // them, so its first two entries are neighbours, 0.25 apart or 2500 after scaling.
    ASSERT_EQ(rows.size(), 13u);
    const long first = *rows.begin(), second = *std::next(rows.begin());
    EXPECT_EQ(second - first, 2500) << "pieces of 3 / 12";
}

TEST(ProceduralMesh, RoundedBoxShadesItsBevelsAndPlainShapesDoNot) {
    EXPECT_TRUE(Engine::BuildMesh(Shape(MeshShape::RoundedBox, {1, 1, 1}, 0.1f)).shadeBevels);
    EXPECT_FALSE(Engine::BuildMesh(Shape(MeshShape::Box, {1, 1, 1})).shadeBevels);
    EXPECT_FALSE(Engine::BuildMesh(Shape(MeshShape::RoundedBox, {1, 1, 1}, 0)).shadeBevels)
        << "no radius is a plain box";
}

TEST(MeshDescriptor, SanitizedKeepsEveryParameterInRange) {
    const MeshDescriptor d =
        Shape(MeshShape::RoundedBox, {-2, 0, std::nanf("")}, 5, 999).Sanitized();
    EXPECT_EQ(d.size, Vector3(2, 1e-4f, 1))
        << "negative sizes flip, zero grows to a sliver, NaN becomes 1";
    // The zero side has become 0.0001 by now, so the radius of 5 is cut to half of that. The limit
    // must therefore use the corrected sizes.
    EXPECT_FLOAT_EQ(d.radius, 0.5e-4f) << "at most half the smallest side";
    EXPECT_EQ(d.segments, 16);
    EXPECT_EQ(Shape(MeshShape::Cylinder, {1, 1, 1}).Sanitized().segments, 24)
        << "0 picks the shape's default";
    EXPECT_EQ(Shape(MeshShape::Sphere, {1, 1, 1}, 0.3f).Sanitized().radius, 0)
        << "unused radius leaves the key";
}

TEST(SharedMesh, OneMeshPerDescriptorThatOutlivesTheCache) {
    // The cache is shared by the whole process, so meshes left by other tests would upset the
    // count below.
    Engine::ClearSharedMeshes();
    const auto a = Engine::SharedMesh(Shape(MeshShape::Box, {1, 2, 3}));
    const auto b = Engine::SharedMesh(Shape(MeshShape::Box, {-1, 2, 3}));
    const auto c = Engine::SharedMesh(Shape(MeshShape::Box, {1, 2, 4}));
    EXPECT_EQ(a, b) << "descriptors that sanitize alike share";
    EXPECT_NE(a, c);
    EXPECT_EQ(Engine::SharedMeshCount(), 2u);
    Engine::ClearSharedMeshes();
    // The handle shares ownership, so emptying the cache only drops the cache's own reference.
    EXPECT_EQ(a->TriangleCount(), 12u) << "holders keep their mesh";
}

} // namespace
