/*
 * Registers the coin marker component with the engine's reflection system.
 */
#include "box/BoxCoin.h"

#include "platform/reflect/Reflect.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(BoxCoin)
} // namespace Zarel
