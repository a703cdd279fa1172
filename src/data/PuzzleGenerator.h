#pragma once

#include "platform/assets/Asset.h"
#include "platform/reflect/TypeInfo.h"

namespace Zarel {

// Turns part ids into puzzles (a box for each part).
class PuzzleGenerator : public Engine::Asset {
    ENGINE_TYPE(PuzzleGenerator)
public:
    template <class V> void Reflect(V&) {}
    // Checks the authored start content; true when it is usable.
    bool TestValidity();
};

} // namespace Zarel
