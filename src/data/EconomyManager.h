#pragma once

#include "data/ItemGroupDefinition.h"
#include "framework/Ids.h"
#include "platform/assets/Asset.h"
#include "platform/reflect/RefTarget.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Ref.h"

namespace Zarel {
class ItemDB;
} // namespace Zarel
// The item catalogue stands above the economy; its source supplies the reference cast.
ENGINE_DECLARED_REF_TARGET(Zarel::ItemDB)

namespace Zarel {
class ZarelConfig;

// Prices and rewards in coins. Every answer is a fixed number or one remote value, so
// the ones that need no remote value are static and callable without the asset.
class EconomyManager : public Engine::Asset {
    ENGINE_TYPE(EconomyManager)
public:
    template <class V> void Reflect(V& v) {
        v("itemDB", itemDB);
        v("config", config);
    }

    // A partial item sold from a build slot, whatever the item and its parts.
    static int CoinsForSellItemFromBuild(const ItemId& item, int partCount);
    // The remote `coinsPerBox`, whatever the moves left: the move counter asks with 1 for
    // the coins one move is worth.
    int CoinsForBoxOpened(int movesLeft) const;
    static int ItemDuplicateSellValue(const ItemId& item);
    static int CoinsForRv() { return 100; }
    static int RoomPackPrice(ItemGroupDefinition::PriceTier tier);
    static int CoinGemValue() { return 50; }
    static int RoomWallPaperPrice() { return 500; }

private:
    Engine::Ref<ItemDB> itemDB;
    Engine::Ref<ZarelConfig> config;
};

} // namespace Zarel
