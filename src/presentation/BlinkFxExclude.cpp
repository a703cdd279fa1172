/*
 * Registers a component without behaviour; the blinks merely check for its presence.
 */
#include "presentation/BlinkFxExclude.h"

#include "platform/reflect/Reflect.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(BlinkFxExclude)
} // namespace Zarel
