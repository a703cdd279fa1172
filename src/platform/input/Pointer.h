#pragma once

#include "platform/math/Math.h"

namespace Engine {

// The primary pointer (the mouse, or the first finger): where it is and whether it
// is held, for presentation that follows the player's hand.
class Pointer {
public:
    static Vector2 Position() { return position; }
    static bool PrimaryHeld() { return held; }
    static void Set(const Vector2& screenPoint, bool isHeld) {
        position = screenPoint;
        held = isHeld;
    }

private:
    static inline Vector2 position{0, 0};
    static inline bool held = false;
};

} // namespace Engine
