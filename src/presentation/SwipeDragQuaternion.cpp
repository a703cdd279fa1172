/*
 * Turns a drag into one frame's yaw, which others read through Value and apply themselves. Awake
 * takes the sensitivity and dead zone from the game's variables, keeping the defaults when there
 * are none.
 */
#include "presentation/SwipeDragQuaternion.h"

#include "data/Variables.h"
#include "platform/reflect/Reflect.h"
#include "platform/touch/Finger.h"
#include "platform/touch/FingerGesture.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(SwipeDragQuaternion)

void SwipeDragQuaternion::Awake() {
    value = Engine::IdentityRotation();
    use.UpdateRequiredSelectable(gameObject());
    // The desktop build plays as the device does.
    if (const Variables* variables = Variables::Game()) {
        const GameplayVars& vars = variables->gameplay;
        sensitivity = vars.deviceRotateSensitivity;
        deadZone = vars.deadZone;
    }
}

void SwipeDragQuaternion::Update() {
    // The minus turns against the drag's sign: a drag of 10 at a sensitivity of 0.5 gives a yaw of
    // -5 degrees.
    value = Engine::QuatFromEuler({0, -DragThisFrame() * sensitivity, 0});
}

float SwipeDragQuaternion::DragThisFrame() {
    const std::vector<Engine::Finger*>& fingers = use.UpdateAndGetFingers();
    if (fingers.empty()) {
        // Lifting the last finger arms the dead zone again for the next touch.
        outOfDeadZone = false;
        return 0;
    }
    if (!outOfDeadZone) {
        // Measured from where the touch began, not from the last frame, so a slow drag still adds
        // up and gets out.
        const Engine::Vector2 moved = Engine::FingerGesture::ScreenCenter(fingers) -
                                      Engine::FingerGesture::StartScreenCenter(fingers);
        if (glm::length(moved) * fingers.front()->ScalingFactor() <= deadZone) return 0;
        outOfDeadZone = true;
    }
    return Engine::FingerGesture::ScaledDelta(fingers).x;
}

} // namespace Zarel
