/*
 * Ties the shared finger-and-position forwarding to the touch system's event for presses.
 */
#include "platform/touch/FingerDown.h"

#include "platform/reflect/Reflect.h"
#include "platform/touch/TouchSystem.h"

namespace Engine {

ENGINE_REGISTER_COMPONENT(FingerDown)

Event<Finger*>& FingerDown::Source(TouchSystem& system) {
    return system.onFingerDown;
}

} // namespace Engine
