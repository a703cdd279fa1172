#include "presentation/AudioSfx.h"

#include "platform/audio/Audio.h"
#include "platform/reflect/Reflect.h"

namespace Zarel {
ENGINE_REGISTER_ASSET(AudioSfx)

void AudioSfx::Play(float pitchSemitones) const {
    Engine::Audio::Play(Name(), pitchOffset + pitchSemitones);
}
} // namespace Zarel
