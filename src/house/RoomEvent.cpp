/*
 * Registers the room channel and its listener with the engine.
 */
#include "house/RoomEvent.h"

#include "platform/event/BoundEvent.h"
#include "platform/reflect/Reflect.h"

namespace Zarel {
ENGINE_REGISTER_ASSET(RoomEvent)
ENGINE_REGISTER_COMPONENT(RoomEventListener)
} // namespace Zarel
