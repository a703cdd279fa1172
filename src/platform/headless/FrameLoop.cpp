/*
 * Drives the runtime in equal steps, each followed by its slice of audio, and returns how many
 * ran.
 */
#include "platform/headless/FrameLoop.h"

#include "platform/audio/Audio.h"
#include "platform/scene/Application.h"
#include "platform/scene/Runtime.h"

#include <chrono>
#include <thread>

namespace Engine {

int FrameLoop::Run(Runtime& runtime, int frames, bool fast,
                   const std::function<bool()>& keepRunning) {
    using Clock = std::chrono::steady_clock;
    const auto frameDuration =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(Step));
    auto next = Clock::now();
    int ran = 0;
    // The stop conditions are tested before each step, so 0 frames runs nothing.
    while ((frames < 0 || ran < frames) && !Application::QuitRequested() &&
           (!keepRunning || keepRunning())) {
        runtime.Step(Step);
        Audio::RenderWithoutDevice(Step);
        ++ran;
        if (!fast) {
            // Deadlines advance from the previous deadline, not from now, so a late frame is made
            // up by shorter sleeps after it.
            next += frameDuration;
            std::this_thread::sleep_until(next);
        }
    }
    return ran;
}

} // namespace Engine
