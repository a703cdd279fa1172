#pragma once

#include "platform/camera/Ray.h"
#include "platform/math/Math.h"

#include <cstdint>

namespace Engine {

class Camera;

// One touch on the screen, from the frame it goes down to the frame after it is
// released. Screen positions are pixels from the bottom-left corner; scaled
// pixels are screen pixels times the scaling factor, so that distances mean the
// same on every screen density.
class Finger {
public:
    int Index() const { return index; }
    // Unique over the run: filters remember fingers by it.
    std::uint64_t Serial() const { return serial; }

    Vector2 ScreenPosition() const { return screenPosition; }
    Vector2 StartScreenPosition() const { return startScreenPosition; }
    Vector2 LastScreenPosition() const { return lastScreenPosition; }
    // Movement since the previous frame, in screen and in scaled pixels.
    Vector2 ScreenDelta() const { return screenPosition - lastScreenPosition; }
    Vector2 ScaledDelta() const { return ScreenDelta() * scalingFactor; }
    // Movement since the finger went down.
    Vector2 SwipeScreenDelta() const { return screenPosition - startScreenPosition; }
    Vector2 SwipeScaledDelta() const { return SwipeScreenDelta() * scalingFactor; }
    float ScalingFactor() const { return scalingFactor; }

    // Seconds (unscaled) since the finger went down.
    float Age() const { return age; }
    bool StartedOverGui() const { return startedOverGui; }
    // Held down now.
    bool IsActive() const { return active; }
    // Went down, or was released, this frame.
    bool Down() const { return down; }
    bool Up() const { return up; }
    // Released this frame quickly enough and close enough to where it started.
    bool Tap() const { return tap; }

    // Through `camera`, or the main camera when none is given.
    Ray GetRay(const Camera* camera = nullptr) const;
    // The point under the finger at `distance` in front of the camera.
    Vector3 GetWorldPosition(float distance, const Camera* camera = nullptr) const;
    Vector3 GetLastWorldPosition(float distance, const Camera* camera = nullptr) const;

private:
    friend class TouchSystem;
    int index = 0;
    std::uint64_t serial = 0;
    Vector2 screenPosition{0, 0};
    Vector2 startScreenPosition{0, 0};
    Vector2 lastScreenPosition{0, 0};
    float scalingFactor = 1;
    float age = 0;
    int framesSincePress = 0;
    bool startedOverGui = false;
    bool active = true;
    bool down = true;
    bool up = false;
    bool tap = false;
};

} // namespace Engine
