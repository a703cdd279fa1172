/*
 * Keeps a vertex array with its own vertex and index buffers for each mesh drawn, cached by the
 * mesh's address. For a batch the caller fills the instance buffer, calls Bind and issues an
 * instanced draw; EndFrame then ages the entries. The vertex arrays refer to the instance buffer
 * by name, so new contents need no new attribute setup.
 */
#include "platform/render/GpuMeshes.h"

#include "platform/render/Shaders.h"

#include <vector>

namespace Engine {
namespace {

constexpr int IdleFramesBeforeRelease = 120;
constexpr int VertexFloats = 8; // position, normal, uv

// With a buffer bound, GL reads the pointer argument as a byte offset: Offset(3) is 12, where the
// normal starts.
const void* Offset(std::size_t floats) {
    return reinterpret_cast<const void*>(floats * sizeof(float));
}

} // namespace

GpuMeshes::GpuMeshes() {
    gl::GenBuffers(1, &instances);
}

GpuMeshes::~GpuMeshes() {
    for (auto& [key, entry] : entries)
        Release(entry);
    gl::DeleteBuffers(1, &instances);
}

void GpuMeshes::Release(Entry& entry) {
    gl::DeleteVertexArrays(1, &entry.vertexArray);
    gl::DeleteBuffers(1, &entry.vertices);
    gl::DeleteBuffers(1, &entry.indices);
}

GpuMeshes::Entry GpuMeshes::Upload(const std::shared_ptr<const MeshData>& mesh) const {
    Entry e;
    e.mesh = mesh;
    std::vector<float> interleaved;
    interleaved.reserve(mesh->VertexCount() * VertexFloats);
    // The three arrays are read in step, so each must hold VertexCount() entries.
    for (std::size_t i = 0; i < mesh->VertexCount(); ++i) {
        const Vector3& p = mesh->positions[i];
        const Vector3& n = mesh->normals[i];
        const Vector2& uv = mesh->uvs[i];
        interleaved.insert(interleaved.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y});
    }
    gl::GenVertexArrays(1, &e.vertexArray);
    gl::BindVertexArray(e.vertexArray);
    gl::GenBuffers(1, &e.vertices);
    gl::BindBuffer(GL_ARRAY_BUFFER, e.vertices);
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)),
                   interleaved.data(), GL_STATIC_DRAW);
    const GLsizei stride = VertexFloats * sizeof(float);
    gl::EnableVertexAttribArray(Shaders::Position);
    gl::VertexAttribPointer(Shaders::Position, 3, GL_FLOAT, GL_FALSE, stride, Offset(0));
    gl::EnableVertexAttribArray(Shaders::Normal);
    gl::VertexAttribPointer(Shaders::Normal, 3, GL_FLOAT, GL_FALSE, stride, Offset(3));
    gl::EnableVertexAttribArray(Shaders::Uv);
    gl::VertexAttribPointer(Shaders::Uv, 2, GL_FLOAT, GL_FALSE, stride, Offset(6));

    // Per instance: four matrix columns, the colour, the parameters.
    gl::BindBuffer(GL_ARRAY_BUFFER, instances);
    const GLsizei instanceStride = InstanceFloats * sizeof(float);
    // Six vec4 slots make up the 24 floats, a stride of 96 bytes; slot 5, the parameters, starts
    // at float 20, byte 80. The shader locations must therefore run on without gaps from Model0.
    // The divisor of 1 advances them per instance instead of per vertex.
    for (GLuint slot = 0; slot < 6; ++slot) {
        const GLuint location = Shaders::Model0 + slot;
        gl::EnableVertexAttribArray(location);
        gl::VertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, instanceStride, Offset(slot * 4));
        gl::VertexAttribDivisor(location, 1);
    }
    gl::GenBuffers(1, &e.indices);
    // The index buffer binding is stored in the vertex array, so this has to happen while that
    // array is bound.
    gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.indices);
    gl::BufferData(GL_ELEMENT_ARRAY_BUFFER,
                   static_cast<GLsizeiptr>(mesh->indices.size() * sizeof(std::uint32_t)),
                   mesh->indices.data(), GL_STATIC_DRAW);
    e.indexCount = static_cast<GLsizei>(mesh->indices.size());
    gl::BindVertexArray(0);
    return e;
}

GLsizei GpuMeshes::Bind(const std::shared_ptr<const MeshData>& mesh) {
    auto it = entries.find(mesh.get());
    // A mesh is uploaded once, so later changes to the same MeshData do not show while its entry
    // is cached.
    if (it == entries.end()) it = entries.emplace(mesh.get(), Upload(mesh)).first;
    it->second.idleFrames = 0;
    gl::BindVertexArray(it->second.vertexArray);
    return it->second.indexCount;
}

void GpuMeshes::EndFrame() {
    for (auto it = entries.begin(); it != entries.end();) {
        // Bind sets the count to 0 and the same frame's end makes it 1, so release comes after 120
        // further frames without a draw.
        if (++it->second.idleFrames > IdleFramesBeforeRelease) {
            Release(it->second);
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace Engine
