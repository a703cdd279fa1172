/*
 * Registers the tap hint's value asset and its listener component.
 */
#include "presentation/TapTutorialEvent.h"

#include "platform/event/BoundEvent.h"
#include "platform/reflect/Reflect.h"

namespace Zarel {
ENGINE_REGISTER_ASSET(TapTutorialEvent)
ENGINE_REGISTER_COMPONENT(TapTutorialEventListener)
} // namespace Zarel
