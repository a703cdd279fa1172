#include "platform/app/FramePacer.h"

#include <SDL.h>

namespace Engine {

FramePacer::FramePacer(int framesPerSecond)
    : frequency(SDL_GetPerformanceFrequency()),
      frameTicks(frequency /
                 static_cast<std::uint64_t>(framesPerSecond > 0 ? framesPerSecond : 60)) {}

float FramePacer::Measure() {
    const std::uint64_t now = SDL_GetPerformanceCounter();
    const std::uint64_t elapsed = last ? now - last : frameTicks;
    last = now;
    return static_cast<float>(static_cast<double>(elapsed) / static_cast<double>(frequency));
}

void FramePacer::WaitForNextFrame() {
#ifdef __EMSCRIPTEN__
    return; // the browser's animation frames pace the loop, and waiting would stall the page
#endif
    const std::uint64_t now = SDL_GetPerformanceCounter();
    due = (due ? due : now) + frameTicks;
    if (due <= now) {
        // Behind by more than a frame: start a new rhythm instead of rushing to catch up.
        due = now;
        return;
    }
    const auto milliseconds = static_cast<Uint32>((due - now) * 1000 / frequency);
    if (milliseconds > 1) SDL_Delay(milliseconds - 1);
    while (SDL_GetPerformanceCounter() < due) {
        // The last millisecond is waited out exactly; SDL_Delay may oversleep it.
    }
}

} // namespace Engine
