#pragma once

#include "platform/math/Math.h"

#include <cstdint>
#include <map>

union SDL_Event;

namespace Engine {

// The window's size in its own units (SDL's mouse coordinates) and in pixels (the
// drawable, larger on a high-density screen).
struct WindowMetrics {
    Vector2 points{1, 1};
    Vector2 pixels{1, 1};
    // SDL's top-left window coordinates to the engine's bottom-left screen pixels.
    Vector2 ToScreen(float x, float y) const {
        return {x * pixels.x / points.x, (points.y - y) * pixels.y / points.y};
    }
};

// Turns SDL's mouse and touch events into engine fingers: the primary mouse button
// is finger 0, each touch takes the lowest free id. The touches SDL also reports as
// mouse events are taken once, as touches.
class SdlInput {
public:
    // True when the event was input (and has been handled).
    bool Handle(const SDL_Event& event, const WindowMetrics& metrics);

private:
    int FingerFor(std::int64_t touchFinger, bool create);
    bool IdInUse(int id) const;

    bool mouseDown = false;
    std::map<std::int64_t, int> touches;
};

} // namespace Engine
