#pragma once

#include "platform/graphics/MeshData.h"
#include "platform/graphics/MeshDescriptor.h"

#include <cstddef>
#include <memory>

namespace Engine {

// The game's art is built from these few shapes. Each builder is a pure function of
// its parameters; all answer closed meshes with unit normals, centred on the origin.
MeshData BuildBox(const Vector3& size);
MeshData BuildRoundedBox(const Vector3& size, float radius, int cornerSteps);
MeshData BuildCylinder(const Vector3& size, int sides);
MeshData BuildSphere(const Vector3& size, int longitudeSteps);
MeshData BuildStrip(const Vector3& size, int pieces);
MeshData BuildMesh(const MeshDescriptor& descriptor);

// One shared copy per descriptor, so that a hundred identical flaps cost one mesh.
// A mesh stays valid for whoever holds it, even after the cache lets it go.
std::shared_ptr<const MeshData> SharedMesh(const MeshDescriptor& descriptor);
std::size_t SharedMeshCount();
void ClearSharedMeshes();

} // namespace Engine
