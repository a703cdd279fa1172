/*
 * Decides which mesh, material and colour a renderer shows. A custom mesh goes before the shared
 * one, which is looked up lazily from the descriptor; a renderer's own material copy goes before
 * the shared material, and that before the default. Own copies sit slot by slot beside the shared
 * list and are made only when Materials or Material asks for them.
 */
#include "platform/graphics/MeshRenderer.h"

#include "platform/graphics/ProceduralMesh.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"

namespace Engine {

ENGINE_REGISTER_COMPONENT(MeshRenderer)

void MeshRenderer::SetDescriptor(const MeshDescriptor& descriptor) {
    mesh = descriptor;
}

std::shared_ptr<const MeshData> MeshRenderer::MeshHandle() const {
    if (customMesh) return customMesh;
    // The descriptor is a plain field that loading, copying and game code may change,
    // so the shared mesh is looked up again whenever it differs from the last one.
    if (!sharedMesh || !(sharedMeshKey == mesh)) {
        // Holding the pointer also keeps the mesh in use, so a full cache does not drop it.
        sharedMesh = SharedMesh(mesh);
        sharedMeshKey = mesh;
    }
    return sharedMesh;
}

const MeshData& MeshRenderer::Mesh() const {
    return *MeshHandle();
}

// A null pointer brings the described mesh back.
void MeshRenderer::SetCustomMesh(std::shared_ptr<const MeshData> custom) {
    customMesh = std::move(custom);
}

std::vector<Material*> MeshRenderer::SharedMaterials() const {
    std::vector<Engine::Material*> out;
    out.reserve(materials.size());
    for (const auto& m : materials)
        out.push_back(m.Get());
    return out;
}

Material* MeshRenderer::SharedMaterial() const {
    return materials.empty() ? nullptr : materials[0].Get();
}

void MeshRenderer::SetSharedMaterials(const std::vector<Engine::Material*>& list) {
    materials.assign(list.begin(), list.end());
    // Pointers that Materials() handed out are dead after this.
    ownMaterials.clear();
}

void MeshRenderer::SetSharedMaterial(Engine::Material* material) {
    if (materials.empty()) materials.resize(1);
    materials[0] = material;
    // Only slot 0 changes, yet the copies of every slot are dropped.
    ownMaterials.clear();
}

std::vector<Material*> MeshRenderer::Materials() {
    if (materials.empty()) materials.resize(1);
    // Copies already made survive the resize, so repeated calls return the same pointers until the
    // shared materials are set again.
    ownMaterials.resize(materials.size());
    std::vector<Engine::Material*> out;
    for (std::size_t i = 0; i < materials.size(); ++i) {
        if (!ownMaterials[i]) {
            const Engine::Material* source = materials[i].Get();
            // An empty slot gets a copy of the default, so recolouring it leaves the default
            // itself alone.
            ownMaterials[i] = (source ? *source : Engine::Material::Default()).Clone();
        }
        out.push_back(ownMaterials[i].get());
    }
    return out;
}

Material* MeshRenderer::Material() {
    // Materials() makes at least one slot, so front() is valid even on a renderer without
    // materials.
    return Materials().front();
}

const Material& MeshRenderer::DrawMaterial() const {
    if (!ownMaterials.empty() && ownMaterials[0]) return *ownMaterials[0];
    if (const Engine::Material* shared = SharedMaterial()) return *shared;
    return Engine::Material::Default();
}

Vector4 MeshRenderer::DrawColor() const {
    return HasColorOverride() ? color : DrawMaterial().Color();
}

Bounds MeshRenderer::LocalBounds() const {
    return Mesh().bounds;
}

Bounds MeshRenderer::WorldBounds() const {
    return LocalBounds().Transformed(transform()->LocalToWorldMatrix());
}

bool MeshRenderer::IsVisible() const {
    // The enabled test comes first, so a disabled renderer does not have its mesh looked up or
    // built here.
    return IsActiveAndEnabled() && !Mesh().indices.empty();
}

} // namespace Engine
