#pragma once

#include "platform/haptics/Haptics.h"

#include <cstdint>
#include <deque>

struct _SDL_Haptic;
struct _SDL_GameController;

namespace Engine {

// The window's haptic backend: the first haptic device that rumbles, else the first
// game controller that does. Without either the presets are only recorded. A preset's
// later pulses wait in a queue that `Update` plays when they fall due.
class SdlHaptics {
public:
    SdlHaptics() = default;
    ~SdlHaptics();
    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;

    // Scans for a device; true when one rumbles. Installs itself as the backend then.
    bool Open();
    void Update();

private:
    void Queue(HapticPreset preset);
    void Rumble(const HapticPulse& pulse);

    struct Due {
        std::uint64_t at = 0;
        HapticPulse pulse;
    };
    _SDL_Haptic* haptic = nullptr;
    _SDL_GameController* controller = nullptr;
    std::uint32_t subsystems = 0;
    std::deque<Due> pending;
};

} // namespace Engine
