/*
 * Picks one item of the order's rarity and turns its whole parts list into boxes, so the count
 * argument goes unused. The search narrows in steps: active rooms, open rooms if those give
 * nothing, then the items missing from the house.
 */
#include "orders/OrderHandlerEpicItem.h"

#include "box/PuzzleGenerator.h"
#include "catalogue/ItemDB.h"
#include "orders/OrderData.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/reflect/Reflect.h"
#include "save/SaveGameManager.h"

namespace Zarel {
ENGINE_REGISTER_ASSET(OrderHandlerEpicItem)

std::vector<PuzzleDefinition> OrderHandlerEpicItem::Create(const OrderData& order, int /*count*/) {
    Engine::SystemRandom random = SeededRandom();
    ItemDB* db = Db();
    if (!db) return {};
    const SaveGameManager& save = *SaveGameManager::Instance();
    const ItemRarity* rarity = order.rarity.Get();
    std::vector<ItemId> candidates = db->GetAllItemsInActiveRooms(save, rarity);
    if (candidates.empty()) candidates = db->GetAllItemsInOpenRooms(save, rarity);
    std::vector<ItemId> notOwned;
    for (const ItemId& item : candidates)
        if (!save.HasItemInHouse(item)) notOwned.push_back(item);
    // When the house already holds every candidate, the full list is used and an owned item comes
    // up again.
    const ItemId item = Pick(random, notOwned.empty() ? candidates : notOwned);
    // An empty id is taken to mean that neither room search found an item.
    if (item.Id().empty()) {
        Engine::Log::Error("Order " + order.id + ": the open rooms hold no item of its rarity");
        return {};
    }
    return Boxed(order, db->GetPartsList(item), random);
}

} // namespace Zarel
