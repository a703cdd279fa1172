/*
 * Answers questions about prices and rewards with fixed coin amounts, except for an opened box,
 * whose coins come from the configuration asset.
 */
#include "data/EconomyManager.h"

#include "data/DVR.h"
#include "data/ZarelConfig.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"

namespace Zarel {
ENGINE_REGISTER_ASSET(EconomyManager)

int EconomyManager::CoinsForSellItemFromBuild(const ItemId&, int) {
    return 10;
}

// Without a configuration, each call logs an error and falls back to the DVR value, 100 by
// default.
int EconomyManager::CoinsForBoxOpened(int) const {
    if (config) return config->coinsPerBox;
    Engine::Log::Error("EconomyManager " + Name() +
                       ": no configuration; coins per box use the remote default");
    return DVR::COINS_PER_BOX();
}

int EconomyManager::ItemDuplicateSellValue(const ItemId&) {
    return 200;
}

int EconomyManager::RoomPackPrice(ItemGroupDefinition::PriceTier tier) {
    return tier == ItemGroupDefinition::PriceTier::Expensive ? 600 : 300;
}

} // namespace Zarel
