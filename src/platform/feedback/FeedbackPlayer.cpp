/*
 * Blinks a set of renderers by driving their colour from a linear tween. PlayFeedbacks starts it,
 * ShowBlink tints on each update and EndBlink clears the tint on completion.
 */
#include "platform/feedback/FeedbackPlayer.h"

#include "platform/reflect/Reflect.h"
#include "platform/tween/Tweens.h"

#include <cmath>

namespace Engine {
ENGINE_REGISTER_COMPONENT(FeedbackPlayer)

void FeedbackPlayer::PlayFeedbacks() {
    ++playCount;
    // Stops the earlier tween so that two never drive the same renderers.
    blink.Kill();
    blink = Tweens::Value(0.0f, 1.0f, duration, [this](float t) { ShowBlink(t); })
                .SetEase(Ease::Linear)
                .SetLink(Life())
                .OnComplete([this] { EndBlink(); });
}

// With blinks at 2, progress 0.25 gives full colour and 0.5 gives none.
void FeedbackPlayer::ShowBlink(float progress) {
    // Each blink rises to the colour and falls back: |sin| makes `blinks` humps.
    const float strength = std::abs(std::sin(progress * static_cast<float>(blinks) * 3.14159265f));
    for (const Ref<MeshRenderer>& r : renderers) {
        if (!r) continue;
        const Vector4 base = r->DrawMaterial().Color();
        r->SetColor(glm::mix(base, color, strength));
    }
}

void FeedbackPlayer::EndBlink() {
    for (const Ref<MeshRenderer>& r : renderers)
        if (r) r->ClearColor();
}

void FeedbackPlayer::OnDestroy() {
    // The tween's callbacks capture this component.
    blink.Kill();
}

} // namespace Engine
