/*
 * Turns layer names into draw positions through one process-wide list, which SetNames replaces
 * whole.
 */
#include "platform/graphics/SortingLayers.h"

#include <algorithm>

namespace Engine {

std::vector<std::string>& SortingLayers::Names() {
    static std::vector<std::string> names{"Background", "Default", "Foreground", "Overlay"};
    return names;
}

void SortingLayers::SetNames(std::vector<std::string> backToFront) {
    Names() = std::move(backToFront);
}

int SortingLayers::Index(const std::string& name) {
    const auto& names = Names();
    auto it = std::find(names.begin(), names.end(), name);
    // With the initial names, an unknown one gives 1, the place of "Default"; a list without
    // "Default" gives 0.
    if (it == names.end()) it = std::find(names.begin(), names.end(), "Default");
    return it == names.end() ? 0 : static_cast<int>(it - names.begin());
}

} // namespace Engine
