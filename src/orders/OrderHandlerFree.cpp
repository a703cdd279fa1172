#include "orders/OrderHandlerFree.h"

#include <map>

#include "items/ItemPart.h"
#include "catalogue/ItemDB.h"
#include "box/PuzzleGenerator.h"
#include "orders/OrderData.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/reflect/Reflect.h"
#include "save/SaveGameManager.h"

namespace Zarel {
ENGINE_REGISTER_ASSET(OrderHandlerFree)

std::vector<PuzzleDefinition> OrderHandlerFree::Create(const OrderData& order, int count) {
    SaveGameManager* save = SaveGameManager::Instance();
    Engine::SystemRandom random(save->Level() + SeedOffset);
    const int k = save->GetOrderTypeCount(order.id);
    std::vector<std::string> starts;
    if (puzzleGenerator)
        for (const Engine::Ref<ItemPart>& part : puzzleGenerator->StartPartsCommon())
            if (part) starts.push_back(part->Id());
    const int startCount = static_cast<int>(starts.size());
    std::vector<std::string> parts;
    if (3 * k >= startCount) {
        parts = PopulateWithRandom(random, count);
    } else {
        for (int i = 0; i < count; ++i) parts.push_back(starts[(3 * k + i) % startCount]);
    }
    if (!puzzleGenerator) {
        Engine::Log::Error("Order " + order.id + ": no puzzle generator to box its parts");
        return {};
    }
    return puzzleGenerator->GetPuzzleDefinitions(parts, random);
}

std::vector<std::string> OrderHandlerFree::PopulateWithRandom(Engine::SystemRandom& random, int count) const {
    ItemDB* db = itemDB ? itemDB.Get() : ItemDB::Game();
    if (!db) return {};
    const SaveGameManager& save = *SaveGameManager::Instance();
    const std::vector<ItemId> candidates = db->GetAllItemsInOpenRooms(save, db->Common());
    if (candidates.empty()) return {};
    std::map<ItemId, int> nextIndex;
    std::vector<std::string> parts;
    for (int i = 0; i < count; ++i) {
        const ItemId& item = candidates[static_cast<std::size_t>(random.Next(static_cast<int>(candidates.size())))];
        if (!nextIndex.contains(item)) {
            const std::optional<SlotData> slot = save.GetBuildSlot(item);
            nextIndex[item] = slot ? slot->FirstPartIndexNotFound() : 0;
        }
        if (ItemPart* part = db->GetItemPart(item, nextIndex[item]++)) parts.push_back(part->Id());
    }
    return parts;
}

} // namespace Zarel
