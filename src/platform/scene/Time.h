#pragma once

#include <cstdint>

namespace Engine {

// Game time (scaled) and real time (unscaled) of the running frame.
class Time {
public:
    double Now() const { return now; }
    double UnscaledNow() const { return unscaledNow; }
    float DeltaTime() const { return deltaTime; }
    float UnscaledDeltaTime() const { return unscaledDeltaTime; }
    float TimeScale() const { return timeScale; }
    void SetTimeScale(float scale) { timeScale = scale < 0 ? 0 : scale; }
    std::int64_t FrameCount() const { return frameCount; }
    float FixedDeltaTime() const { return fixedDeltaTime; }
    int TargetFrameRate() const { return targetFrameRate; }
    void SetTargetFrameRate(int fps) { targetFrameRate = fps; }

    // Begins a frame that lasted `realSeconds`.
    void Advance(float realSeconds);

private:
    double now = 0;
    double unscaledNow = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    std::int64_t frameCount = 0;
    float fixedDeltaTime = 0.02f;
    int targetFrameRate = -1;
};

} // namespace Engine
