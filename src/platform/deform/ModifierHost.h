#pragma once

#include "platform/graphics/MeshData.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <memory>
#include <vector>

namespace Engine {

class MeshRenderer;

// Deforms the meshes of its object and descendants with the modifiers on its object
// (BendModifier), in the object's own space, so that several meshes bend as one piece.
// It keeps each renderer's undeformed mesh and hands the renderer a deformed copy
// whenever a modifier changed, once per frame in its late update.
class ModifierHost : public Component {
    ENGINE_TYPE(ModifierHost)
public:
    // Takes the meshes shown now on the object and its descendants as the undeformed ones.
    void CollectMeshes();
    // A modifier changed: the meshes bend again at the next late update.
    void MeshChanged() { dirty = true; }
    // Bends every collected mesh now.
    void Apply();

    std::size_t MeshCount() const { return targets.size(); }
    // The undeformed mesh and the renderer it belongs to.
    struct Target {
        Ref<MeshRenderer> renderer;
        std::shared_ptr<const MeshData> original;
    };
    const std::vector<Target>& Targets() const { return targets; }

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    std::vector<Target> targets;
    bool dirty = false;
};

} // namespace Engine
