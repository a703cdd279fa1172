#pragma once

#include "platform/assets/Asset.h"
#include "platform/reflect/TypeInfo.h"

namespace Zarel {

// A named sound effect; playing it asks the audio library for the sound of its name.
class AudioSfx : public Engine::Asset {
    ENGINE_TYPE(AudioSfx)
public:
    template <class V> void Reflect(V& v) { v("pitchOffset", pitchOffset); }
    void Play(float pitchSemitones = 0) const;

private:
    float pitchOffset = 0;
};

} // namespace Zarel
