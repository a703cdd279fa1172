/*
 * Maps haptic presets to names and pulse patterns, and plays them through a replaceable backend.
 * Play passes on only the preset; HapticPattern is there to turn it into pulses. The switch, the
 * record and the backend are static, so the whole program shares them.
 */
#include "platform/haptics/Haptics.h"

#include <array>

namespace Engine {
namespace {
// TryGetHapticPreset searches this list, so a preset missing here cannot be found by name.
constexpr std::array AllPresets{HapticPreset::LightImpact, HapticPreset::MediumImpact,
                                HapticPreset::HeavyImpact, HapticPreset::Success,
                                HapticPreset::Failure};
} // namespace

const char* HapticPresetName(HapticPreset preset) {
    switch (preset) {
    case HapticPreset::LightImpact:
        return "LightImpact";
    case HapticPreset::MediumImpact:
        return "MediumImpact";
    case HapticPreset::HeavyImpact:
        return "HeavyImpact";
    case HapticPreset::Success:
        return "Success";
    case HapticPreset::Failure:
        return "Failure";
    }
    return "";
}

bool TryGetHapticPreset(const std::string& name, HapticPreset& out) {
    for (HapticPreset preset : AllPresets)
        if (name == HapticPresetName(preset)) {
            out = preset;
            return true;
        }
    return false;
}

// Impacts are one tap of rising strength; success is two quick taps, failure three
// soft ones.
std::vector<HapticPulse> HapticPattern(HapticPreset preset) {
    // Each entry is strength, milliseconds, pause after; the last pulse has pause 0 because
    // nothing follows it.
    switch (preset) {
    case HapticPreset::LightImpact:
        return {{0.3f, 20, 0}};
    case HapticPreset::MediumImpact:
        return {{0.6f, 30, 0}};
    case HapticPreset::HeavyImpact:
        return {{1.0f, 45, 0}};
    case HapticPreset::Success:
        return {{0.5f, 30, 60}, {0.8f, 40, 0}};
    case HapticPreset::Failure:
        return {{0.5f, 25, 40}, {0.5f, 25, 40}, {0.5f, 25, 0}};
    }
    return {};
}

// While disabled, a preset is neither recorded nor sent to the device. At 4097 entries the oldest
// 2048 go, so 2050 remain after the push.
void Haptics::Play(HapticPreset preset) {
    if (!enabledFlag) return;
    // The record is for inspection; keep it from growing without bound in long runs.
    if (played.size() > 4096) played.erase(played.begin(), played.begin() + 2048);
    played.push_back(preset);
    if (device) device(preset);
}

} // namespace Engine
