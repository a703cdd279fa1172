#pragma once

#include "platform/assets/Asset.h"
#include "platform/reflect/TypeInfo.h"

namespace Zarel {

// The orders of box packs the player can pick.
class OrderManager : public Engine::Asset {
    ENGINE_TYPE(OrderManager)
public:
    template <class V> void Reflect(V&) {}
};

} // namespace Zarel
