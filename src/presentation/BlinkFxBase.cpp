/*
 * Runs the clock shared by the blinks, while derived classes record, recolour and restore the
 * looks. Triggering starts the first phase at once, each update picks the phase from the time
 * elapsed, and the end goes through Kill.
 */
#include "presentation/BlinkFxBase.h"

#include "platform/scene/Runtime.h"

#include <cmath>

namespace Zarel {

double BlinkFxBase::Now() const {
    return Engine::Runtime::Current().GetTime().Now();
}

void BlinkFxBase::Trigger() {
    // Must come before `active` is set, because the derived Init methods record nothing while a
    // blink is active.
    Init();
    totalDuration = looping ? duration * static_cast<float>(loops) : duration;
    currentLoop = 0;
    SetAsBlink();
    startTime = Now();
    active = true;
}

void BlinkFxBase::Trigger(float seconds) {
    duration = seconds;
    Trigger();
}

void BlinkFxBase::Kill() {
    active = false;
    SetAsStandard();
}

void BlinkFxBase::Update() {
    if (!active) return;
    const double elapsed = Now() - startTime;
    if (looping && duration > 0) {
        const int loop = static_cast<int>(std::floor(elapsed / duration));
        // Acts only when the phase changes; odd phases show the standard look. With a duration of
        // 0.2, 0.5 seconds elapsed is phase 2, a blink, even if a slow frame skipped phase 1.
        if (loop != currentLoop) {
            if (loop % 2 == 1)
                SetAsStandard();
            else
                SetAsBlink();
            currentLoop = loop;
        }
    }
    if (elapsed > totalDuration) Kill();
}

} // namespace Zarel
