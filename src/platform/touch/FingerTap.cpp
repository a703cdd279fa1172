/*
 * Feeds the shared finger-and-position events from taps, which the system raises after that
 * finger's up event.
 */
#include "platform/touch/FingerTap.h"

#include "platform/reflect/Reflect.h"
#include "platform/touch/TouchSystem.h"

namespace Engine {

ENGINE_REGISTER_COMPONENT(FingerTap)

Event<Finger*>& FingerTap::Source(TouchSystem& system) {
    return system.onFingerTap;
}

} // namespace Engine
