/*
 * Forwards releases, which the system raises before the selector lets go of what the finger holds.
 */
#include "platform/touch/FingerUp.h"

#include "platform/reflect/Reflect.h"
#include "platform/touch/TouchSystem.h"

namespace Engine {

ENGINE_REGISTER_COMPONENT(FingerUp)

Event<Finger*>& FingerUp::Source(TouchSystem& system) {
    return system.onFingerUp;
}

} // namespace Engine
