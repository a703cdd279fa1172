#pragma once

#include <vector>

namespace Engine {

// Mono samples in [-1, 1] at a sample rate.
struct SoundClip {
    std::vector<float> samples;
    int sampleRate = 48000;

    float Seconds() const {
        return sampleRate > 0 ? static_cast<float>(samples.size()) / sampleRate : 0.0f;
    }
};

} // namespace Engine
