#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace Test {

// Measures of a mono signal for the audio tests.
inline float Peak(const std::vector<float>& s) {
    float peak = 0;
    for (float x : s)
        peak = std::max(peak, std::abs(x));
    return peak;
}

// The frequency of a steady tone from its upward zero crossings.
inline float ZeroCrossingHertz(const std::vector<float>& s, int sampleRate, std::size_t from,
                               std::size_t to) {
    int crossings = 0;
    for (std::size_t i = from + 1; i < to && i < s.size(); ++i)
        if (s[i - 1] < 0 && s[i] >= 0) ++crossings;
    return static_cast<float>(crossings) * static_cast<float>(sampleRate) /
           static_cast<float>(to - from);
}

// Samples up to and including the last one that is not silent.
inline std::size_t SoundingLength(const std::vector<float>& s, float threshold = 1e-4f) {
    for (std::size_t i = s.size(); i > 0; --i)
        if (std::abs(s[i - 1]) > threshold) return i;
    return 0;
}

} // namespace Test
