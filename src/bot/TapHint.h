#pragma once

#include "platform/math/Math.h"

#include <optional>

namespace Zarel {

// Where a player would tap next to play the first boxes: the Open button while it is
// offered, else a part that the box in play shows and a tap would move, else its foam.
// In screen pixels; none while nothing of these waits for a tap (a box on its way, an
// overlay). The browser build answers it to its page, so that a test in a real browser
// can touch the game where a player would.
std::optional<Engine::Vector2> NextTapHint();

} // namespace Zarel
