/*
 * Registers the item channel as an asset and its listener as a component.
 */
#include "items/ItemEvent.h"

#include "items/Item.h"
#include "platform/event/BoundEvent.h"
#include "platform/reflect/Reflect.h"

namespace Zarel {
ENGINE_REGISTER_ASSET(ItemEvent)
ENGINE_REGISTER_COMPONENT(ItemEventListener)
} // namespace Zarel
