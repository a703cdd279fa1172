#include "ui/CoinCounter.h"

#include "platform/reflect/Reflect.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(CoinCounter)
} // namespace Zarel
