/*
 * Blinks mesh renderers by replacing their shared materials. Init records each renderer's own list
 * once, SetAsBlink covers every slot with the blink material, and SetAsStandard puts the recorded
 * list back.
 */
#include "presentation/BlinkFxMaterial.h"

#include "platform/graphics/Material.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "presentation/BlinkFxExclude.h"

#include <algorithm>

namespace Zarel {
ENGINE_REGISTER_COMPONENT(BlinkFxMaterial)

void BlinkFxMaterial::Init() {
    // Logged on each trigger, even during a blink. The timing still runs without a material, but
    // SetAsBlink then changes nothing.
    if (!material)
        Engine::Log::Error("BlinkFxMaterial on " + gameObject()->Name() +
                           " has no material; it blinks nothing");
    if (Active()) return;
    for (Engine::MeshRenderer* renderer :
         Target()->GetComponentsInChildren<Engine::MeshRenderer>(true)) {
        if (renderer->GetComponent<BlinkFxExclude>()) continue;
        // Matching by address keeps one entry per renderer across triggers, holding the materials
        // it had when first seen.
        const bool known = std::any_of(stdMaterials.begin(), stdMaterials.end(),
                                       [renderer](const Recorded& r) { return r.key == renderer; });
        if (!known) stdMaterials.push_back({renderer, renderer, renderer->SharedMaterials()});
    }
}

void BlinkFxMaterial::SetAsBlink() {
    if (!material) return;
    // The new list is as long as the recorded one: a renderer with three materials gets the blink
    // material three times, so no slot is lost.
    for (const Recorded& r : stdMaterials)
        if (r.renderer)
            r.renderer->SetSharedMaterials(
                std::vector<Engine::Material*>(r.materials.size(), material.Get()));
}

void BlinkFxMaterial::SetAsStandard() {
    for (const Recorded& r : stdMaterials)
        if (r.renderer) r.renderer->SetSharedMaterials(r.materials);
}

} // namespace Zarel
