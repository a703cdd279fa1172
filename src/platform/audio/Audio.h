#pragma once

#include <string>
#include <vector>

namespace Engine {

struct PlayedSound {
    std::string name;
    float pitchSemitones = 0;
    double time = 0;
};

// Sounds played by name. Every play is recorded (tests and the bot read the record);
// the mixer plays it when a device is open.
class Audio {
public:
    static void Play(const std::string& name, float pitchSemitones = 0);
    static void SetMuted(bool muted) { mutedFlag = muted; }
    static bool Muted() { return mutedFlag; }
    static const std::vector<PlayedSound>& Played() { return played; }
    static void ClearRecord() { played.clear(); }

private:
    static inline bool mutedFlag = false;
    static inline std::vector<PlayedSound> played;
};

} // namespace Engine
