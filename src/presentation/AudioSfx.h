#pragma once

#include "platform/assets/Asset.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/SynthPatch.h"
#include "platform/reflect/TypeInfo.h"

#include <vector>

namespace Zarel {

// One clip of a sound: the synthesiser's patch it is rendered from, its volume and how
// many semitones the audio library may shift its pitch either way on each play.
struct AudioSubSfx {
    Engine::SynthPatch clip;
    float volume = 1;
    float randomPitch = 0;
    template <class V> void Reflect(V& v) {
        v("clip", clip);
        v("volume", volume);
        v("randomPitch", randomPitch);
    }
};

// A named sound effect (the asset's name is the sound's name); playing it asks the
// audio library for the sound of its name.
class AudioSfx : public Engine::Asset {
    ENGINE_TYPE(AudioSfx)
public:
    template <class V> void Reflect(V& v) {
        v("clips", clips);
        v("loopMode", loopMode);
    }

    // The library's voice handle, 0 when it refused the play.
    int Play(float pitchSemitones = 0) const;
    // As the music: volume 1, from the start.
    int PlayMusic() const;

    const std::vector<AudioSubSfx>& Clips() const { return clips; }
    Engine::LoopMode GetLoopMode() const { return loopMode; }

private:
    std::vector<AudioSubSfx> clips;
    Engine::LoopMode loopMode = Engine::LoopMode::None;
};

} // namespace Zarel
