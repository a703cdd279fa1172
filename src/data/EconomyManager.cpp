#include "data/EconomyManager.h"

#include "platform/reflect/Reflect.h"

namespace Zarel {
ENGINE_REGISTER_ASSET(EconomyManager)

int EconomyManager::RoomPackPrice(ItemGroupDefinition::PriceTier tier) {
    return tier == ItemGroupDefinition::PriceTier::Expensive ? 600 : 300;
}

} // namespace Zarel
