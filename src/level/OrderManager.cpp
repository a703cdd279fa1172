/*
 * Registers OrderManager as an asset type; it reflects no fields.
 */
#include "level/OrderManager.h"

#include "platform/reflect/Reflect.h"

namespace Zarel {
ENGINE_REGISTER_ASSET(OrderManager)
}
