#pragma once

#include "platform/graphics/Bounds.h"
#include "platform/math/Math.h"

#include <cstdint>
#include <vector>

namespace Engine {

// Triangle mesh data in the renderer's layout: one normal and uv per position,
// triangles wound so that (b - a) x (c - a) points out of the surface.
struct MeshData {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<std::uint32_t> indices;
    Bounds bounds;
    // Rounded edges are shaded a little darker so that a panel's outline reads at a glance.
    bool shadeBevels = false;
    // A closed surface: every edge joins two triangles wound alike, so that whatever
    // looks at it meets a face turned towards it first, and a depth-only pass may leave
    // out the faces turned away.
    bool closed = false;

    std::size_t VertexCount() const { return positions.size(); }
    std::size_t TriangleCount() const { return indices.size() / 3; }

    std::uint32_t AddVertex(const Vector3& position, const Vector3& normal, const Vector2& uv);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void RecalculateBounds();
};

} // namespace Engine
