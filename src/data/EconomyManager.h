#pragma once

#include "platform/assets/Asset.h"
#include "platform/reflect/TypeInfo.h"

namespace Zarel {

// Prices and rewards.
class EconomyManager : public Engine::Asset {
    ENGINE_TYPE(EconomyManager)
public:
    template <class V> void Reflect(V&) {}
};

} // namespace Zarel
