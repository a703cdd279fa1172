#include "platform/scene/Time.h"

#include <algorithm>

namespace Engine {

void Time::Advance(float realSeconds) {
    // A long stall (a debugger, a slow load) must not turn into one giant step.
    constexpr float MaximumDeltaTime = 1.0f / 3.0f;
    unscaledDeltaTime = std::clamp(realSeconds, 0.0f, MaximumDeltaTime);
    deltaTime = unscaledDeltaTime * timeScale;
    unscaledNow += unscaledDeltaTime;
    now += deltaTime;
    ++frameCount;
}

} // namespace Engine
