#pragma once

#include <glm/vec3.hpp>
#include <string>

namespace Zarel::Base {

// One authored camera shake: how long and strong, how much it vibrates and wanders,
// and whether it fades out.
struct ShakeConfig {
    std::string key;
    float fullDuration = 1;
    glm::vec3 fullStrength{1, 1, 1};
    int vibrato = 90;
    float randomness = 90;
    bool fadeOut = true;

    template <class V> void Reflect(V& v) {
        v("key", key);
        v("fullDuration", fullDuration);
        v("fullStrength", fullStrength);
        v("vibrato", vibrato);
        v("randomness", randomness);
        v("fadeOut", fadeOut);
    }
};

} // namespace Zarel::Base
