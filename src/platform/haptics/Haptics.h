#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Engine {

enum class HapticPreset { LightImpact, MediumImpact, HeavyImpact, Success, Failure };

const char* HapticPresetName(HapticPreset preset);
// False, leaving `out` as it is, for a name that is no preset.
bool TryGetHapticPreset(const std::string& name, HapticPreset& out);

// A preset as a device plays it: rumble pulses of a strength (0 to 1) and length,
// with pauses between them.
struct HapticPulse {
    float strength = 0;
    int milliseconds = 0;
    int pauseAfter = 0;
};
std::vector<HapticPulse> HapticPattern(HapticPreset preset);

// Haptic feedback. Every played preset is recorded (tests and the bot read the
// record); a device backend (the window's, when the machine has a haptic device or a
// controller that rumbles) plays it too.
class Haptics {
public:
    using Backend = std::function<void(HapticPreset)>;

    static void Play(HapticPreset preset);
    static void SetEnabled(bool enabled) { enabledFlag = enabled; }
    static bool Enabled() { return enabledFlag; }
    static const std::vector<HapticPreset>& Played() { return played; }
    static void ClearRecord() { played.clear(); }
    static void SetBackend(Backend backend) { device = std::move(backend); }
    static bool HasBackend() { return static_cast<bool>(device); }

private:
    static inline bool enabledFlag = true;
    static inline std::vector<HapticPreset> played;
    static inline Backend device;
};

} // namespace Engine
