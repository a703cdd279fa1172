/*
 * Appends vertices and triangles to a mesh's arrays and refits its box to the positions.
 */
#include "platform/graphics/MeshData.h"

namespace Engine {

std::uint32_t MeshData::AddVertex(const Vector3& position, const Vector3& normal,
                                  const Vector2& uv) {
    positions.push_back(position);
    normals.push_back(normal);
    uvs.push_back(uv);
    return static_cast<std::uint32_t>(positions.size() - 1);
}

void MeshData::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
}

// Adding vertices leaves the box as it was, so this must run again once the positions are final.
void MeshData::RecalculateBounds() {
    BoundsBuilder builder;
    for (const Vector3& p : positions)
        builder.Add(p);
    bounds = builder.Result();
}

} // namespace Engine
