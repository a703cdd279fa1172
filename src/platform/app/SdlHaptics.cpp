/*
 * Finds one device that can rumble and plays haptic presets on it. Open picks the device and
 * registers a backend; each preset that backend receives becomes timed pulses in a queue, which
 * Update empties as they fall due. Update has to be called regularly, because later pulses wait
 * for it.
 */
#include "platform/app/SdlHaptics.h"

#include "platform/log/Log.h"

#include <SDL.h>

namespace Engine {

SdlHaptics::~SdlHaptics() {
    // The backend holds a bare pointer to this object, so it is removed before the devices close.
    if (haptic || controller) Haptics::SetBackend({});
    if (haptic) SDL_HapticClose(haptic);
    if (controller) SDL_GameControllerClose(controller);
    if (subsystems) SDL_QuitSubSystem(subsystems);
}

bool SdlHaptics::Open() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) subsystems |= SDL_INIT_HAPTIC;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) subsystems |= SDL_INIT_GAMECONTROLLER;
    for (int i = 0; !haptic && (subsystems & SDL_INIT_HAPTIC) && i < SDL_NumHaptics(); ++i) {
        SDL_Haptic* candidate = SDL_HapticOpen(i);
        // Compared with SDL_TRUE because SDL answers a negative number on error, which a plain
        // truth test would accept.
        if (candidate && SDL_HapticRumbleSupported(candidate) == SDL_TRUE &&
            SDL_HapticRumbleInit(candidate) == 0)
            haptic = candidate;
        else if (candidate)
            SDL_HapticClose(candidate);
    }
    // Controllers are tried only when no haptic device was kept, so at most one of the two
    // pointers is set.
    for (int i = 0;
         !haptic && !controller && (subsystems & SDL_INIT_GAMECONTROLLER) && i < SDL_NumJoysticks();
         ++i) {
        if (!SDL_IsGameController(i)) continue;
        SDL_GameController* candidate = SDL_GameControllerOpen(i);
        if (candidate && SDL_GameControllerHasRumble(candidate) == SDL_TRUE)
            controller = candidate;
        else if (candidate)
            SDL_GameControllerClose(candidate);
    }
    if (!haptic && !controller) {
        Log::Info("haptics: no device that rumbles; presets are recorded only");
        return false;
    }
    Log::Info(std::string("haptics: ") + (haptic ? SDL_HapticName(SDL_HapticIndex(haptic))
                                                 : SDL_GameControllerName(controller)));
    Haptics::SetBackend([this](HapticPreset preset) { Queue(preset); });
    return true;
}

void SdlHaptics::Queue(HapticPreset preset) {
    // Pulses are laid end to end: one of 20 ms with a pause of 30 puts the next 50 ms after it.
    std::uint64_t at = SDL_GetTicks64();
    for (const HapticPulse& pulse : HapticPattern(preset)) {
        pending.push_back({at, pulse});
        at += static_cast<std::uint64_t>(pulse.milliseconds + pulse.pauseAfter);
    }
    Update();
}

void SdlHaptics::Update() {
    const std::uint64_t now = SDL_GetTicks64();
    while (!pending.empty() && pending.front().at <= now) {
        Rumble(pending.front().pulse);
        pending.pop_front();
    }
}

void SdlHaptics::Rumble(const HapticPulse& pulse) {
    const auto ms = static_cast<Uint32>(pulse.milliseconds);
    if (haptic && SDL_HapticRumblePlay(haptic, pulse.strength, ms) != 0)
        Log::Warning(std::string("haptics: the device refused a pulse: ") + SDL_GetError());
    if (controller) {
        // Strength 1 gives 65535 and 0.5 gives 32767, the fraction being cut; a strength outside 0
        // to 1 would not fit 16 bits.
        const auto level = static_cast<Uint16>(pulse.strength * 0xffff);
        SDL_GameControllerRumble(controller, level, level, ms);
    }
}

} // namespace Engine
