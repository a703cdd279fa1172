#pragma once

#include "platform/routine/Routine.h"
#include "platform/tween/TweenHandle.h"

namespace Engine {

// Waits in a step routine until the tween has completed or was killed.
struct WaitTween : WaitUntil {
    explicit WaitTween(const TweenHandleBase& tween)
        : WaitUntil([tween] { return !tween.IsActive() || tween.IsComplete(); }) {}
};

} // namespace Engine
