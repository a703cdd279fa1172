/*
 * Blinks interface images by setting their colour, and can be moved from one element to another.
 * Unlike the mesh blink, an image always has a colour of its own, so restoring is a plain write.
 */
#include "presentation/BlinkFxUi.h"

#include "platform/reflect/Reflect.h"
#include "platform/ui/UiImage.h"
#include "presentation/BlinkFxExclude.h"

#include <algorithm>

namespace Zarel {
ENGINE_REGISTER_COMPONENT(BlinkFxUi)

void BlinkFxUi::Init() {
    if (Active()) return;
    for (Engine::UiImage* image : Target()->GetComponentsInChildren<Engine::UiImage>(true)) {
        if (image->GetComponent<BlinkFxExclude>()) continue;
        const bool known = std::any_of(stdColors.begin(), stdColors.end(),
                                       [image](const Recorded& r) { return r.key == image; });
        if (!known) stdColors.push_back({image, image, image->Color()});
    }
}

void BlinkFxUi::SetAsBlink() {
    for (const Recorded& r : stdColors)
        if (r.image) r.image->SetColor(color);
}

void BlinkFxUi::SetAsStandard() {
    for (const Recorded& r : stdColors)
        if (r.image) r.image->SetColor(r.colour);
}

void BlinkFxUi::TriggerOn(Engine::Component& component) {
    // The order matters: Kill restores the old element from the records, so they can be cleared
    // only afterwards, and the new target must be set before Trigger records its images.
    if (Active()) Kill();
    stdColors.clear();
    SetTarget(component.gameObject());
    Trigger();
}

void BlinkFxUi::TriggerOnWithLoops(Engine::Component& component, int count) {
    // Set before the trigger, which works out the total duration from the loop count. The setting
    // also stays for later triggers.
    SetLoops(count, true);
    TriggerOn(component);
}

} // namespace Zarel
