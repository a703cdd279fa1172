/*
 * Registers the box side channel as an asset and its relay as a component.
 */
#include "box/BoxSideEvent.h"

#include "box/BoxSide.h"
#include "platform/event/BoundEvent.h"
#include "platform/reflect/Reflect.h"

namespace Zarel {
ENGINE_REGISTER_ASSET(BoxSideEvent)
ENGINE_REGISTER_COMPONENT(BoxSideEventListener)
} // namespace Zarel
