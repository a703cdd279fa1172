/*
 * Registers the build slot channel and its listener with the engine's reflection.
 */
#include "building/ItemBuildSlotEvent.h"

#include "building/ItemBuildSlot.h"
#include "platform/event/BoundEvent.h"
#include "platform/reflect/Reflect.h"

namespace Zarel {
ENGINE_REGISTER_ASSET(ItemBuildSlotEvent)
ENGINE_REGISTER_COMPONENT(ItemBuildSlotEventListener)
} // namespace Zarel
