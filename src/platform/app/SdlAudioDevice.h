#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

// The window's sound output: an SDL audio device that pulls the game's audio library
// (`Audio::Library()`) from SDL's audio thread, in stereo at the library's rate.
class SdlAudioDevice {
public:
    SdlAudioDevice() = default;
    ~SdlAudioDevice();
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // Needs SDL's audio subsystem. False, after a warning, when no device opens.
    bool Open();
    bool IsOpen() const { return device != 0; }

private:
    static void Pull(void* self, std::uint8_t* stream, int bytes);

    std::uint32_t device = 0;
    std::vector<float> mono;
};

} // namespace Engine
