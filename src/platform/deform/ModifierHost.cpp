/*
 * Runs the bends of one object over the meshes collected beneath it. CollectMeshes must come
 * first, since Apply works from the targets it stores. Changes only set the dirty flag, so several
 * in a frame cost one pass in LateUpdate.
 */
#include "platform/deform/ModifierHost.h"

#include "platform/deform/BendModifier.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <optional>

namespace Engine {
ENGINE_REGISTER_COMPONENT(ModifierHost)

void ModifierHost::CollectMeshes() {
    targets.clear();
    for (MeshRenderer* renderer : GetComponentsInChildren<MeshRenderer>())
        if (auto mesh = renderer->MeshHandle())
            targets.push_back({Ref<MeshRenderer>(renderer), mesh});
    dirty = true;
}

void ModifierHost::LateUpdate() {
    if (dirty) Apply();
}

void ModifierHost::Apply() {
    dirty = false;
    const std::vector<BendModifier*> bends = gameObject()->GetComponents<BendModifier>();
    // Taking every mesh into this one space lets separate meshes share a single curl.
    const Matrix4 worldToHost = transform()->WorldToLocalMatrix();
    for (const Target& target : targets) {
        if (!target.renderer) continue;
        const Matrix4 meshToHost = worldToHost * target.renderer->transform()->LocalToWorldMatrix();
        std::optional<MeshData> mesh;
        for (const BendModifier* bend : bends)
            if (bend->Enabled())
                mesh = Bend(mesh ? *mesh : *target.original, meshToHost, bend->Settings());
        // With no enabled bend the renderer gets the undeformed mesh back.
        target.renderer->SetCustomMesh(mesh ? std::make_shared<const MeshData>(std::move(*mesh))
                                            : target.original);
    }
}

// The renderers show their own meshes again when the deformation goes.
void ModifierHost::OnDestroy() {
    for (const Target& target : targets)
        if (target.renderer) target.renderer->SetCustomMesh(nullptr);
}

} // namespace Engine
