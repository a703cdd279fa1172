#pragma once

#include "platform/math/Math.h"

#include <map>
#include <optional>

namespace Engine {

class Runtime;

// Fingers for tests and the autoplay bot: presses, moves and releases at screen
// points, or over world points as the main camera shows them, fed to the touch
// system exactly as the window's input would be. The helpers that take time step
// the runtime one frame at a time.
class TouchSimulator {
public:
    explicit TouchSimulator(Runtime& runtime, float frameTime = 1.0f / 60.0f);

    void Press(const Vector2& screen, int finger = 0);
    void Move(const Vector2& screen, int finger = 0);
    // Where the finger is, or at a new point.
    void Release(int finger = 0);
    void Release(const Vector2& screen, int finger = 0);

    // False (and nothing pressed) when the point is not in front of the main camera.
    bool PressAt(const Vector3& world, int finger = 0);
    bool MoveTo(const Vector3& world, int finger = 0);

    void Step(int frames = 1);
    // Press, one frame, release, one frame: afterwards the tap has been handled.
    void Tap(const Vector2& screen, int finger = 0);
    bool TapAt(const Vector3& world, int finger = 0);
    // Press at `from`, move evenly to `to` over `frames` frames, release, one frame.
    void Drag(const Vector2& from, const Vector2& to, int frames, int finger = 0);

    // Where the main camera shows a world point; none behind it or without a camera.
    static std::optional<Vector2> ScreenPointOf(const Vector3& world);

private:
    Runtime& runtime;
    float frameTime;
    std::map<int, Vector2> held;
};

} // namespace Engine
