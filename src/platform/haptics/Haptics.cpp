#include "platform/haptics/Haptics.h"

namespace Engine {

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

void Haptics::Play(HapticPreset preset) {
    if (!enabledFlag) return;
    // The record is for inspection; keep it from growing without bound in long runs.
    if (played.size() > 4096) played.erase(played.begin(), played.begin() + 2048);
    played.push_back(preset);
}

} // namespace Engine
