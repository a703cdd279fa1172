#pragma once

#include <functional>

namespace Engine {

class Runtime;

// Steps the runtime (and mixes its sound into the audio capture) at a fixed 1/60 s
// until `keepRunning` says stop or `frames` have run (negative: no limit). Paced to
// real time unless `fast`.
struct FrameLoop {
    static constexpr float Step = 1.0f / 60.0f;
    static int Run(Runtime& runtime, int frames, bool fast,
                   const std::function<bool()>& keepRunning);
};

} // namespace Engine
