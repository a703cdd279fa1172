#pragma once

#include <string>
#include <vector>

namespace Engine {

// The named drawing layers for see-through surfaces, back to front. A renderer on a
// later layer draws over one on an earlier layer whatever their distances.
class SortingLayers {
public:
    static void SetNames(std::vector<std::string> backToFront);
    // The layer's place; an unknown name sits with "Default".
    static int Index(const std::string& name);

private:
    static std::vector<std::string>& Names();
};

} // namespace Engine
