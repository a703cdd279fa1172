#include "platform/graphics/ProceduralMesh.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace Engine {
namespace {

constexpr float Pi = 3.14159265358979f;

struct SurfacePoint {
    Vector3 position;
    Vector3 normal;
};

// Turns a point of the box's flat surface into the shape's surface.
using SurfaceMap = std::function<SurfacePoint(const Vector3& onBox, const Vector3& faceNormal)>;

// The six faces of a box, each a grid over the coordinates of its two in-plane axes.
// Neighbouring faces meet on exactly the same points, so the mesh is closed.
void AddBoxFaces(MeshData& mesh, const Vector3& half, const std::vector<float> (&coords)[3],
                 const SurfaceMap& map) {
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3;
        const int v = (axis + 2) % 3;
        for (float sign : {1.0f, -1.0f}) {
            Vector3 faceNormal(0);
            faceNormal[axis] = sign;
            const std::size_t nu = coords[u].size(), nv = coords[v].size();
            const auto first = static_cast<std::uint32_t>(mesh.VertexCount());
            for (std::size_t j = 0; j < nv; ++j) {
                for (std::size_t i = 0; i < nu; ++i) {
                    Vector3 p;
                    p[axis] = sign * half[axis];
                    p[u] = coords[u][i];
                    p[v] = coords[v][j];
                    const SurfacePoint s = map(p, faceNormal);
                    const Vector2 uv{(p[u] + half[u]) / (2 * half[u]),
                                     (p[v] + half[v]) / (2 * half[v])};
                    mesh.AddVertex(s.position, s.normal, uv);
                }
            }
            for (std::size_t j = 0; j + 1 < nv; ++j) {
                for (std::size_t i = 0; i + 1 < nu; ++i) {
                    const auto a = first + static_cast<std::uint32_t>(j * nu + i);
                    const auto b = a + 1;
                    const auto c = a + 1 + static_cast<std::uint32_t>(nu);
                    const auto d = a + static_cast<std::uint32_t>(nu);
                    // u x v is the face normal, so this order faces out on the + side.
                    if (sign > 0) {
                        mesh.AddTriangle(a, b, c);
                        mesh.AddTriangle(a, c, d);
                    } else {
                        mesh.AddTriangle(a, c, b);
                        mesh.AddTriangle(a, d, c);
                    }
                }
            }
        }
    }
}

std::vector<float> Even(float half, int pieces) {
    std::vector<float> out;
    for (int i = 0; i <= pieces; ++i)
        out.push_back(-half + 2 * half * static_cast<float>(i) / static_cast<float>(pieces));
    out.back() = half;
    return out;
}

// Grid lines of one axis of a rounded box: flat in the middle, and near each end
// spaced so that the points fall at even angles around the rounded edge (each face
// carries half of the quarter circle, its neighbour the other half).
std::vector<float> RoundedAxis(float half, float radius, int steps) {
    std::vector<float> offsets; // from the start of the rounding, 0..radius
    for (int t = 0; t <= steps; ++t)
        offsets.push_back(radius *
                          std::tan(static_cast<float>(t) / static_cast<float>(steps) * Pi / 4));
    offsets.back() = radius;
    std::vector<float> out;
    for (auto it = offsets.rbegin(); it != offsets.rend(); ++it)
        out.push_back(-(half - radius) - *it);
    const float flatEnd = half - radius;
    if (flatEnd > 1e-6f) out.push_back(flatEnd);
    for (std::size_t t = 1; t < offsets.size(); ++t)
        out.push_back(flatEnd + offsets[t]);
    out.front() = -half;
    out.back() = half;
    return out;
}

SurfacePoint FlatSurface(const Vector3& p, const Vector3& faceNormal) {
    return {p, faceNormal};
}

// Every shape is built closed.
MeshData Finish(MeshData mesh) {
    mesh.RecalculateBounds();
    mesh.closed = true;
    return mesh;
}

} // namespace

MeshData BuildBox(const Vector3& size) {
    const Vector3 half = size * 0.5f;
    const std::vector<float> coords[3] = {Even(half.x, 1), Even(half.y, 1), Even(half.z, 1)};
    MeshData mesh;
    AddBoxFaces(mesh, half, coords, FlatSurface);
    return Finish(std::move(mesh));
}

MeshData BuildStrip(const Vector3& size, int pieces) {
    const Vector3 half = size * 0.5f;
    const std::vector<float> coords[3] = {Even(half.x, 1), Even(half.y, 1),
                                          Even(half.z, std::max(1, pieces))};
    MeshData mesh;
    AddBoxFaces(mesh, half, coords, FlatSurface);
    return Finish(std::move(mesh));
}

MeshData BuildRoundedBox(const Vector3& size, float radius, int cornerSteps) {
    const Vector3 half = size * 0.5f;
    const float r = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
    if (r <= 1e-6f) return BuildBox(size);
    const int steps = std::max(1, cornerSteps);
    const std::vector<float> coords[3] = {RoundedAxis(half.x, r, steps),
                                          RoundedAxis(half.y, r, steps),
                                          RoundedAxis(half.z, r, steps)};
    const Vector3 inner = half - Vector3(r);
    MeshData mesh;
    AddBoxFaces(mesh, half, coords, [&](const Vector3& p, const Vector3&) {
        // The surface lies at distance r around the inner box; its normal points from
        // the nearest inner point outwards. On a face's flat part that is the face normal.
        const Vector3 core = glm::clamp(p, -inner, inner);
        const Vector3 n = glm::normalize(p - core);
        return SurfacePoint{core + n * r, n};
    });
    mesh.shadeBevels = true;
    return Finish(std::move(mesh));
}

MeshData BuildCylinder(const Vector3& size, int sides) {
    const int n = std::max(3, sides);
    const Vector3 half = size * 0.5f;
    MeshData mesh;
    auto ring = [&](int i) {
        const float phi = 2 * Pi * static_cast<float>(i % n) / static_cast<float>(n);
        return Vector2(std::cos(phi), std::sin(phi));
    };
    // Side: a column per step, the seam doubled so that the uvs wrap.
    const auto side = static_cast<std::uint32_t>(mesh.VertexCount());
    for (int i = 0; i <= n; ++i) {
        const Vector2 cs = ring(i);
        const Vector3 normal = glm::normalize(Vector3(cs.x / half.x, 0, cs.y / half.z));
        const float u = static_cast<float>(i) / static_cast<float>(n);
        mesh.AddVertex({cs.x * half.x, -half.y, cs.y * half.z}, normal, {u, 0});
        mesh.AddVertex({cs.x * half.x, half.y, cs.y * half.z}, normal, {u, 1});
    }
    for (int i = 0; i < n; ++i) {
        const auto a = side + static_cast<std::uint32_t>(2 * i); // bottom of this column
        const auto b = a + 2, c = a + 3, d = a + 1;
        mesh.AddTriangle(a, c, b);
        mesh.AddTriangle(a, d, c);
    }
    for (float sign : {1.0f, -1.0f}) {
        const Vector3 normal{0, sign, 0};
        const auto centre = mesh.AddVertex({0, sign * half.y, 0}, normal, {0.5f, 0.5f});
        for (int i = 0; i < n; ++i) {
            const Vector2 cs = ring(i);
            mesh.AddVertex({cs.x * half.x, sign * half.y, cs.y * half.z}, normal,
                           {0.5f + cs.x * 0.5f, 0.5f + cs.y * 0.5f});
        }
        for (int i = 0; i < n; ++i) {
            const auto p0 = centre + 1 + static_cast<std::uint32_t>(i);
            const auto p1 = centre + 1 + static_cast<std::uint32_t>((i + 1) % n);
            if (sign > 0)
                mesh.AddTriangle(centre, p1, p0);
            else
                mesh.AddTriangle(centre, p0, p1);
        }
    }
    return Finish(std::move(mesh));
}

MeshData BuildSphere(const Vector3& size, int longitudeSteps) {
    const int n = std::max(4, longitudeSteps);
    const int m = std::max(2, n / 2);
    const Vector3 half = size * 0.5f;
    MeshData mesh;
    for (int j = 0; j <= m; ++j) {
        const float theta = Pi * static_cast<float>(j) / static_cast<float>(m);
        for (int i = 0; i <= n; ++i) {
            const float phi = 2 * Pi * static_cast<float>(i % n) / static_cast<float>(n);
            Vector3 unit{std::sin(theta) * std::cos(phi), std::cos(theta),
                         std::sin(theta) * std::sin(phi)};
            if (j == 0 || j == m) unit = {0, j == 0 ? 1.0f : -1.0f, 0}; // poles exactly shared
            const Vector3 p = unit * half;
            // An ellipsoid's normal is its gradient: the point divided by the squared radii.
            const Vector3 normal = glm::normalize(p / (half * half));
            mesh.AddVertex(p, normal,
                           {static_cast<float>(i) / static_cast<float>(n),
                            1 - static_cast<float>(j) / static_cast<float>(m)});
        }
    }
    const auto row = static_cast<std::uint32_t>(n + 1);
    for (int j = 0; j < m; ++j) {
        for (int i = 0; i < n; ++i) {
            const auto a = static_cast<std::uint32_t>(j) * row + static_cast<std::uint32_t>(i);
            const auto b = a + 1, c = a + 1 + row, d = a + row;
            // Next to a pole one triangle of the quad has no area; leave it out.
            if (j != 0) mesh.AddTriangle(a, b, d);
            if (j != m - 1) mesh.AddTriangle(b, c, d);
        }
    }
    return Finish(std::move(mesh));
}

MeshData BuildMesh(const MeshDescriptor& descriptor) {
    const MeshDescriptor d = descriptor.Sanitized();
    switch (d.shape) {
    case MeshShape::Box:
        return BuildBox(d.size);
    case MeshShape::RoundedBox:
        return BuildRoundedBox(d.size, d.radius, d.segments);
    case MeshShape::Cylinder:
        return BuildCylinder(d.size, d.segments);
    case MeshShape::Sphere:
        return BuildSphere(d.size, d.segments);
    case MeshShape::Strip:
        return BuildStrip(d.size, d.segments);
    }
    return BuildBox(d.size);
}

namespace {
constexpr std::size_t CacheLimit = 512;

std::map<MeshDescriptor, std::shared_ptr<const MeshData>>& Cache() {
    static std::map<MeshDescriptor, std::shared_ptr<const MeshData>> cache;
    return cache;
}
} // namespace

std::shared_ptr<const MeshData> SharedMesh(const MeshDescriptor& descriptor) {
    auto& cache = Cache();
    const MeshDescriptor key = descriptor.Sanitized();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    if (cache.size() >= CacheLimit) {
        // Animated sizes can mint many descriptors; drop the ones nobody holds any more.
        std::erase_if(cache, [](const auto& entry) { return entry.second.use_count() == 1; });
    }
    auto mesh = std::make_shared<const MeshData>(BuildMesh(key));
    cache.emplace(key, mesh);
    return mesh;
}

std::size_t SharedMeshCount() {
    return Cache().size();
}

void ClearSharedMeshes() {
    Cache().clear();
}

} // namespace Engine
