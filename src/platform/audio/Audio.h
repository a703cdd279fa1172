#pragma once

#include "platform/audio/Mixer.h"

#include <string>
#include <vector>

namespace Engine {

struct PlayedSound {
    std::string name;
    float pitchSemitones = 0;
    double time = 0;
    int handle = 0; // 0: the library refused it (muted, unknown, too soon)
};

// Sounds played by name through the game's one audio library (`Library()`). Every call
// is recorded (tests and the bot read the record). A window's audio device pulls the
// library's samples; without one, `RenderWithoutDevice` mixes them into a buffer that
// keeps at least the last `CaptureSeconds`.
class Audio {
public:
    static constexpr float CaptureSeconds = 2.0f;

    static Mixer& Library();
    static int Play(const std::string& name, float pitchSemitones = 0);
    static int PlayMusic(const std::string& name, float volume = 1);
    static void SetMuted(bool muted) { Library().SetMuted(muted); }
    static bool Muted() { return Library().Muted(); }
    static const std::vector<PlayedSound>& Played() { return played; }
    static void ClearRecord() { played.clear(); }

    static void SetDeviceOpen(bool open) { deviceOpen = open; }
    static bool DeviceOpen() { return deviceOpen; }
    // Advances the library by `seconds` when no device pulls it.
    static void RenderWithoutDevice(float seconds);
    static const std::vector<float>& Captured() { return captured; }

private:
    static inline std::vector<PlayedSound> played;
    static inline std::vector<float> captured;
    static inline bool deviceOpen = false;
};

} // namespace Engine
