/*
 * Moves the element from its offset back to its home position with an ease-out, restarting on
 * every enable.
 */
#include "platform/ui/UiSlideIn.h"

#include "platform/reflect/Reflect.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/UiRect.h"

#include <algorithm>

namespace Engine {
ENGINE_REGISTER_COMPONENT(UiSlideIn)

void UiSlideIn::OnEnable() {
    auto* rect = GetComponent<UiRect>();
    if (!rect) return;
    // Recorded only once, because a later enable may find the element still displaced by an
    // unfinished slide.
    if (!home) home = rect->AnchoredPosition();
    elapsed = 0;
    Place(0);
}

void UiSlideIn::Update() {
    if (!IsSliding()) return;
    elapsed += Runtime::Current().GetTime().UnscaledDeltaTime();
    Place(seconds > 0 ? std::min(elapsed / seconds, 1.0f) : 1.0f);
}

void UiSlideIn::Place(float progress) {
    auto* rect = GetComponent<UiRect>();
    if (!rect || !home) return;
    rect->SetAnchoredPosition(*home + offset * (1.0f - EvaluateEase(Ease::OutCubic, progress)));
}

} // namespace Engine
