/*
 * Blinks mesh renderers through their colour override. Init gathers the target's renderers,
 * children and inactive ones included, and the two look methods then work from that record alone.
 */
#include "presentation/BlinkFxColor.h"

#include "platform/graphics/MeshRenderer.h"
#include "platform/reflect/Reflect.h"
#include "presentation/BlinkFxExclude.h"

#include <algorithm>

namespace Zarel {
ENGINE_REGISTER_COMPONENT(BlinkFxColor)

void BlinkFxColor::Init() {
    if (Active()) return;
    for (Engine::MeshRenderer* renderer :
         Target()->GetComponentsInChildren<Engine::MeshRenderer>(true)) {
        if (renderer->GetComponent<BlinkFxExclude>()) continue;
        // A renderer already recorded keeps its first entry, so later triggers add only new ones.
        // The plain pointer is compared, never followed, since the reference may have gone empty.
        const bool known = std::any_of(stdColors.begin(), stdColors.end(),
                                       [renderer](const Recorded& r) { return r.key == renderer; });
        if (!known) stdColors.push_back({renderer, renderer, renderer->ColorOverride()});
    }
}

void BlinkFxColor::SetAsBlink() {
    for (const Recorded& r : stdColors)
        if (r.renderer) r.renderer->SetColor(color);
}

// A renderer without an override of its own goes back to its material's colour.
void BlinkFxColor::SetAsStandard() {
    for (const Recorded& r : stdColors) {
        if (!r.renderer) continue;
        // A negative first component marks a renderer that had no override; writing it back as a
        // colour would create one.
        if (r.colour.x >= 0)
            r.renderer->SetColor(r.colour);
        else
            r.renderer->ClearColor();
    }
}

} // namespace Zarel
