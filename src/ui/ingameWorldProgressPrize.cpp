/*
 * Switches the prize between rest and a pulsing animation. Both methods share one animation handle
 * and kill what it runs before going on, so two animations never pull at the same scale.
 */
#include "ui/ingameWorldProgressPrize.h"

#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(ingameWorldProgressPrize)

void ingameWorldProgressPrize::SetActive(bool active) {
    // Killed before the scale is reset, or a running tween would overwrite the 1 set below.
    animation.Kill();
    gameObject()->SetActive(active);
    transform()->SetLocalScale(Engine::Vector3(1));
}

void ingameWorldProgressPrize::Animate() {
    gameObject()->SetActive(true);
    animation.Kill();
    Engine::Transform* self = transform();
    // One pass is two steps of half a second, so three passes last 3 seconds. The second pass runs
    // backwards and the third forwards, which leaves the prize at 1.15.
    animation =
        Engine::Tweens::Sequence()
            .Append(
                Engine::Tweens::Scale(self, 1.5f, AnimateSeconds).SetEase(Engine::Ease::OutBack))
            .Append(
                Engine::Tweens::Scale(self, 1.15f, AnimateSeconds).SetEase(Engine::Ease::InOutSine))
            .SetLoops(3, Engine::LoopType::Yoyo)
            .SetLink(Life());
}

} // namespace Zarel
