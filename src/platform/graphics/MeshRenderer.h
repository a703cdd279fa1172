#pragma once

#include "platform/graphics/Bounds.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshData.h"
#include "platform/graphics/MeshDescriptor.h"
#include "platform/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

// Draws a procedural mesh with the object's transform. The mesh is described on the
// renderer itself ("mesh": "rounded_box", "meshSize", "radius", "segments"); a
// deformer may hand it a mesh of its own instead. The first material colours it.
class MeshRenderer : public Component {
    ENGINE_TYPE(MeshRenderer)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("mesh", mesh.shape);
        v("meshSize", mesh.size);
        v("radius", mesh.radius);
        v("segments", mesh.segments);
        v("materials", materials);
        v("color", color);
        v("castShadows", castShadows);
        v("receiveShadows", receiveShadows);
        v("sortingLayer", sortingLayer);
        v("sortingOrder", sortingOrder);
    }

    const MeshDescriptor& Descriptor() const { return mesh; }
    void SetDescriptor(const MeshDescriptor& descriptor);
    // The mesh drawn: the custom one when set, else the shared procedural one.
    const MeshData& Mesh() const;
    std::shared_ptr<const MeshData> MeshHandle() const;
    void SetCustomMesh(std::shared_ptr<const MeshData> custom);
    bool HasCustomMesh() const { return customMesh != nullptr; }

    // Shared materials are the authored assets: changing one changes every renderer
    // that shows it. Setting them drops this renderer's own instances.
    std::vector<Engine::Material*> SharedMaterials() const;
    Engine::Material* SharedMaterial() const;
    void SetSharedMaterials(const std::vector<Engine::Material*>& list);
    void SetSharedMaterial(Engine::Material* material);
    // This renderer's own copies, made on first use, so that recolouring one renderer
    // leaves the others alone.
    Engine::Material* Material();
    std::vector<Engine::Material*> Materials();
    // What the renderer draws with: its own instance, else the shared material, else the default.
    const Engine::Material& DrawMaterial() const;

    // A colour that replaces the material's for this renderer only.
    bool HasColorOverride() const { return color.x >= 0; }
    Vector4 ColorOverride() const { return color; }
    void SetColor(const Vector4& rgba) { color = glm::max(rgba, Vector4(0)); }
    void ClearColor() { color = NoColor; }
    // The material's colour or the override.
    Vector4 DrawColor() const;

    bool CastShadows() const { return castShadows; }
    void SetCastShadows(bool value) { castShadows = value; }
    bool ReceiveShadows() const { return receiveShadows; }
    void SetReceiveShadows(bool value) { receiveShadows = value; }
    const std::string& SortingLayerName() const { return sortingLayer; }
    void SetSortingLayerName(std::string layer) { sortingLayer = std::move(layer); }
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }

    // The mesh's box in the object's own space, and the world box around it.
    Bounds LocalBounds() const;
    Bounds WorldBounds() const;
    // Drawn this frame: enabled, on an active object, with something to show.
    bool IsVisible() const;

private:
    // A negative red marks "no override", so that authored JSON needs no extra flag.
    static constexpr Vector4 NoColor{-1, -1, -1, -1};

    MeshDescriptor mesh;
    std::vector<Ref<Engine::Material>> materials;
    Vector4 color = NoColor;
    bool castShadows = true;
    bool receiveShadows = true;
    std::string sortingLayer = "Default";
    int sortingOrder = 0;

    std::vector<std::unique_ptr<Engine::Material>> ownMaterials;
    std::shared_ptr<const MeshData> customMesh;
    mutable std::shared_ptr<const MeshData> sharedMesh;
    mutable MeshDescriptor sharedMeshKey;
};

} // namespace Engine
