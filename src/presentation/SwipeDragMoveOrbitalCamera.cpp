/*
 * Recomputes the fingers' sideways drag on each update, replacing the last value rather than
 * adding to it, for others to poll.
 */
#include "presentation/SwipeDragMoveOrbitalCamera.h"

#include "platform/reflect/Reflect.h"
#include "platform/touch/FingerGesture.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(SwipeDragMoveOrbitalCamera)

void SwipeDragMoveOrbitalCamera::Update() {
    value = Engine::FingerGesture::ScreenDelta(use.UpdateAndGetFingers()).x * sensitivity;
}

} // namespace Zarel
