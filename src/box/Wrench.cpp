/*
 * Registers the marker component, which adds no behaviour of its own.
 */
#include "box/Wrench.h"

#include "platform/reflect/Reflect.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(Wrench)
} // namespace Zarel
