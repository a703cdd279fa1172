#pragma once

#include "platform/assets/AssetDatabase.h"

#include <array>
#include <optional>
#include <string>

namespace Zarel {

// The asset files the game cannot run without: its two scenes, the tuning and the
// catalogues. Anything else that is missing or broken is logged and played around.
class CoreAssets {
public:
    static constexpr std::array<const char*, 8> Paths{
        "scenes/Loading",
        "scenes/Main",
        "data/config/Variables",
        "data/config/ZarelConfig",
        "data/catalogue/BoxDB",
        "data/catalogue/ItemDB",
        "data/catalogue/PuzzleGenerator",
        "data/catalogue/EconomyManager",
    };

    struct Problem {
        std::string file; // inside the asset folder, e.g. "data/config/Variables.json"
        std::string why;  // e.g. "asset is not valid JSON"
    };
    // The first core file that cannot be used; none when all read.
    static std::optional<Problem> FindProblem(Engine::AssetDatabase& assets);
};

} // namespace Zarel
