/*
 * Moves the chain through one of two timed motions. SetTrigger picks the motion and sets the clock
 * to zero, Update advances the clock, and Animate poses the chain relative to its rest position.
 * When the time is up Animate sets the clock to -1, which makes Update idle.
 */
#include "house/RoomChain.h"

#include "platform/math/Math.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/WorldText.h"

#include <cmath>

namespace Zarel {
ENGINE_REGISTER_COMPONENT(RoomChain)

namespace {
constexpr float UnlockSeconds = 0.9f;
constexpr float BrowseSeconds = 0.6f;
} // namespace

void RoomChain::SetInfo(int, int unlockLevel) {
    infoText = "Level " + std::to_string(unlockLevel);
    if (info) info->SetText(infoText);
}

void RoomChain::SetTrigger(const std::string& trigger) {
    // Taken once, so that a trigger during a motion does not mistake a moved chain for one at
    // rest.
    if (!restKnown) {
        restPosition = transform()->LocalPosition();
        restKnown = true;
    }
    lastTrigger = trigger;
    animationTime = 0;
}

void RoomChain::Update() {
    if (animationTime < 0) return;
    animationTime += Engine::Runtime::Current().GetTime().DeltaTime();
    Animate(animationTime);
}

// "Unlock" sags, then falls out of the picture; "Browse" swings and comes to rest.
void RoomChain::Animate(float t) {
    Engine::Vector3 position = restPosition;
    float roll = 0;
    if (lastTrigger == "Unlock") {
        const float k = std::min(t / UnlockSeconds, 1.0f);
        // Both formulas give 0.04 at k = 0.4, so the fall starts without a jump; at k = 1 the drop
        // is 0.04 + 6 * 0.36 = 2.2 units.
        position.y -= k < 0.4f ? 0.1f * k : 0.04f + 6.0f * (k - 0.4f) * (k - 0.4f);
        roll = 25.0f * k;
        if (t >= UnlockSeconds) animationTime = -1;
    } else {
        const float k = std::min(t / BrowseSeconds, 1.0f);
        // Three half swings that fade with 1 - k and end at zero roll.
        roll = 6.0f * std::sin(k * 3 * glm::pi<float>()) * (1 - k);
        if (t >= BrowseSeconds) animationTime = -1;
    }
    transform()->SetLocalPosition(position);
    transform()->SetLocalEulerAngles({0, 0, roll});
}

} // namespace Zarel
