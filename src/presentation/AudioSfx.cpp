/*
 * Passes both kinds of play to the audio library by the asset's name; the clips are not read here.
 */
#include "presentation/AudioSfx.h"

#include "platform/audio/Audio.h"
#include "platform/reflect/Reflect.h"

namespace Zarel {
ENGINE_REGISTER_ASSET(AudioSfx)

int AudioSfx::Play(float pitchSemitones) const {
    return Engine::Audio::Play(Name(), pitchSemitones);
}

int AudioSfx::PlayMusic() const {
    return Engine::Audio::PlayMusic(Name(), 1);
}
} // namespace Zarel
