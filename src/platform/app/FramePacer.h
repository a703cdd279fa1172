#pragma once

#include <cstdint>

namespace Engine {

// The real clock of the window: measures how long each frame took and sleeps away
// what is left of a frame at the target rate.
class FramePacer {
public:
    explicit FramePacer(int framesPerSecond = 60);
    // Seconds since the previous call (the first call answers one frame at the target rate).
    float Measure();
    // Sleeps until the next frame is due.
    void WaitForNextFrame();

private:
    std::uint64_t frequency;
    std::uint64_t frameTicks;
    std::uint64_t last = 0;
    std::uint64_t due = 0;
};

} // namespace Engine
