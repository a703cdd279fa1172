#pragma once

#include "data/ItemGroupDefinition.h"
#include "platform/assets/Asset.h"
#include "platform/reflect/TypeInfo.h"

namespace Zarel {

// Prices and rewards. Every answer is a fixed number, so the ones that need no remote
// value are static and callable without the asset.
class EconomyManager : public Engine::Asset {
    ENGINE_TYPE(EconomyManager)
public:
    template <class V> void Reflect(V&) {}

    // The price of a single-room order in coins.
    static int RoomPackPrice(ItemGroupDefinition::PriceTier tier);
};

} // namespace Zarel
