/*
 * Registers the puzzle generator asset and answers its validity check.
 */
#include "data/PuzzleGenerator.h"

#include "platform/reflect/Reflect.h"

namespace Zarel {
ENGINE_REGISTER_ASSET(PuzzleGenerator)

bool PuzzleGenerator::TestValidity() { return true; }
} // namespace Zarel
