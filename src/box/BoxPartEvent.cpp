/*
 * Registers the fold channel as an asset and its listener as a component.
 */
#include "box/BoxPartEvent.h"

#include "box/BoxPart.h"
#include "platform/event/BoundEvent.h"
#include "platform/reflect/Reflect.h"

namespace Zarel {
ENGINE_REGISTER_ASSET(BoxPartEvent)
ENGINE_REGISTER_COMPONENT(BoxPartEventListener)
} // namespace Zarel
