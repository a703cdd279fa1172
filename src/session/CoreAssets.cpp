/*
 * Asks the asset database about each core path in declared order and stops at the first one with a
 * problem.
 */
#include "session/CoreAssets.h"

namespace Zarel {

std::optional<CoreAssets::Problem> CoreAssets::FindProblem(Engine::AssetDatabase& assets) {
    for (const char* path : Paths) {
        std::string why = assets.Problem(path);
        if (!why.empty()) return Problem{std::string(path) + ".json", std::move(why)};
    }
    return std::nullopt;
}

} // namespace Zarel
