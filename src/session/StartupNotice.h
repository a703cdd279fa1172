#pragma once

#include "platform/scene/Runtime.h"

#include <string>

namespace Zarel {

// The screen shown instead of the game when it cannot start: what went wrong, in words
// a player can pass on. Built in code, as the game's own screens may be what is broken.
class StartupNotice {
public:
    static constexpr const char* SceneName = "StartupFailed";

    static bool Show(Engine::Runtime& runtime, const std::string& reason);
};

} // namespace Zarel
