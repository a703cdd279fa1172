/*
 * Registers the shared level state asset and the component that relays it.
 */
#include "flow/GameStateValue.h"

#include "platform/event/BoundEvent.h"
#include "platform/reflect/Reflect.h"

namespace Zarel {
ENGINE_REGISTER_ASSET(GameStateValue)
ENGINE_REGISTER_COMPONENT(GameStateListener)
} // namespace Zarel
