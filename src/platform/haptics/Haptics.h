#pragma once

#include <string>
#include <vector>

namespace Engine {

enum class HapticPreset { LightImpact, MediumImpact, HeavyImpact, Success, Failure };

const char* HapticPresetName(HapticPreset preset);

// Haptic feedback. Every played preset is recorded (tests and the bot read the
// record); a device backend plays it when one is present.
class Haptics {
public:
    static void Play(HapticPreset preset);
    static void SetEnabled(bool enabled) { enabledFlag = enabled; }
    static bool Enabled() { return enabledFlag; }
    static const std::vector<HapticPreset>& Played() { return played; }
    static void ClearRecord() { played.clear(); }

private:
    static inline bool enabledFlag = true;
    static inline std::vector<HapticPreset> played;
};

} // namespace Engine
