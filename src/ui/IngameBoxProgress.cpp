/*
 * Moves a fill image towards the latest progress with a single linear tween that starts from the
 * fill on screen, so an update arriving mid-glide carries on without a jump.
 */
#include "ui/IngameBoxProgress.h"

#include "platform/event/BoundEvent.h"
#include "platform/reflect/Reflect.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiImage.h"

#include <algorithm>
#include <cmath>

namespace Zarel {
ENGINE_REGISTER_COMPONENT(IngameBoxProgress)
ENGINE_METHOD(IngameBoxProgress, OnProgressUpdated)

float IngameBoxProgress::Fill() const {
    return barFill ? barFill->FillAmount() : 0.0f;
}

void IngameBoxProgress::OnProgressUpdated(float progress) {
    if (!barFill) return;
    const float from = barFill->FillAmount();
    const float to = std::clamp(progress, 0.0f, 1.0f);
    barFillTween.Kill();
    Engine::Ref<Engine::UiImage> fill = barFill;
    // The time follows the distance: from 0.2 to 0.6 takes 0.4 * 1.5 = 0.6 s. The callback holds
    // its own reference to the image and tests it at each step.
    barFillTween = Engine::Tweens::Value<float>(from, to, std::abs(to - from) * SecondsPerFullBar,
                                                [fill](float amount) {
                                                    if (fill) fill->SetFillAmount(amount);
                                                })
                       .SetEase(Engine::Ease::Linear);
}

void IngameBoxProgress::OnDisable() {
    // The tween is stopped first, or it would go on filling the emptied bar.
    barFillTween.Kill();
    if (barFill) barFill->SetFillAmount(0);
}

} // namespace Zarel
