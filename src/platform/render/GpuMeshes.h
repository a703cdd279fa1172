#pragma once

#include "platform/graphics/MeshData.h"
#include "platform/render/Gl.h"

#include <memory>
#include <unordered_map>

namespace Engine {

// The GPU copies of the meshes being drawn, each a vertex array that also reads the
// shared per-instance buffer, so that a batch is one instanced draw. A mesh nobody
// drew for a while is released.
class GpuMeshes {
public:
    // Floats per instance: the model matrix, the colour and four parameters.
    static constexpr int InstanceFloats = 24;

    GpuMeshes();
    ~GpuMeshes();
    GpuMeshes(const GpuMeshes&) = delete;
    GpuMeshes& operator=(const GpuMeshes&) = delete;

    // Binds the mesh's vertex array (made on first use) and answers its index count.
    GLsizei Bind(const std::shared_ptr<const MeshData>& mesh);
    GLuint InstanceBuffer() const { return instances; }
    void EndFrame();
    std::size_t Count() const { return entries.size(); }

private:
    struct Entry {
        std::shared_ptr<const MeshData> mesh; // keeps the address from being reused while cached
        GLuint vertexArray = 0, vertices = 0, indices = 0;
        GLsizei indexCount = 0;
        int idleFrames = 0;
    };
    Entry Upload(const std::shared_ptr<const MeshData>& mesh) const;
    static void Release(Entry& entry);

    GLuint instances = 0;
    std::unordered_map<const MeshData*, Entry> entries;
};

} // namespace Engine
