/*
 * Remembers the latest blink and kills the previous one if it is still active; triggering the same
 * blink again does not kill it.
 */
#include "presentation/BlinkFxController.h"

#include "platform/reflect/Reflect.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(BlinkFxController)

void BlinkFxController::OnBlinkTriggered(BlinkFxBase* blink) {
    if (activeFx && activeFx.Get() != blink && activeFx->Active()) activeFx->Kill();
    activeFx = blink;
}

} // namespace Zarel
