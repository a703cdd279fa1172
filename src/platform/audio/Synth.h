#pragma once

#include "platform/audio/SoundClip.h"
#include "platform/audio/SynthPatch.h"

namespace Engine {

// Renders a patch to samples. The same patch always gives the same samples.
class Synth {
public:
    static SoundClip Render(const SynthPatch& patch, int sampleRate);
    // Adds one tone into `out` (sized for the whole patch), scaled by `gain`.
    static void AddTone(const SynthTone& tone, float gain, int sampleRate, std::vector<float>& out);
};

} // namespace Engine
