/*
 * Registers the marker component, which carries no data and no behaviour of its own.
 */
#include "items/NoBuildItem.h"

#include "platform/reflect/Reflect.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(NoBuildItem)
} // namespace Zarel
