/*
 * Opens SDL's default output and feeds it from the audio library. SDL calls Pull whenever it needs
 * samples; Pull has the library render one mono block and copies it to both channels. The mono
 * buffer belongs to the callback once playback has started.
 */
#include "platform/app/SdlAudioDevice.h"

#include "platform/audio/Audio.h"
#include "platform/log/Log.h"

#include <SDL.h>

namespace Engine {

constexpr int Channels = 2;
constexpr int BufferFrames = 512; // about 11 ms at 48 kHz

SdlAudioDevice::~SdlAudioDevice() {
    if (!device) return;
    // Closing comes first: once it returns, SDL makes no further call to Pull with this object.
    SDL_CloseAudioDevice(device);
    Audio::SetDeviceOpen(false);
}

bool SdlAudioDevice::Open() {
    SDL_AudioSpec want{};
    want.freq = Audio::Library().SampleRate();
    want.format = AUDIO_F32SYS;
    want.channels = Channels;
    want.samples = BufferFrames;
    want.callback = [](void* self, Uint8* stream, int bytes) { Pull(self, stream, bytes); };
    want.userdata = this;
    SDL_AudioSpec have{};
    // SDL converts to whatever the hardware wants, so the library always mixes at its rate.
    device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device) {
        Log::Warning(std::string("no audio device, playing silent: ") + SDL_GetError());
        return false;
    }
    // Sized to twice the buffer ahead of time, so that the audio thread normally need not
    // allocate.
    mono.resize(static_cast<std::size_t>(have.samples) * 2);
    Audio::SetDeviceOpen(true);
    Log::Info(std::string("audio: ") + SDL_GetCurrentAudioDriver() + " at " +
              std::to_string(want.freq) + " Hz");
    // SDL opens devices paused. Starting last ensures that the buffer is ready before the first
    // Pull.
    SDL_PauseAudioDevice(device, 0);
    return true;
}

void SdlAudioDevice::Pull(void* self, std::uint8_t* stream, int bytes) {
    auto& me = *static_cast<SdlAudioDevice*>(self);
    // A request of 4096 bytes is 512 frames of two 4-byte floats.
    const int frames = bytes / static_cast<int>(sizeof(float) * Channels);
    if (me.mono.size() < static_cast<std::size_t>(frames))
        me.mono.resize(static_cast<std::size_t>(frames));
    Audio::Library().Render(me.mono.data(), frames);
    auto* out = reinterpret_cast<float*>(stream);
    for (int i = 0; i < frames; ++i)
        out[Channels * i] = out[Channels * i + 1] = me.mono[static_cast<std::size_t>(i)];
}

} // namespace Engine
