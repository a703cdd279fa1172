/*
 * Plans three boxes for one room against a virtual build made from the save. Each position either
 * continues a room item that is already in that build or brings in one the player lacks, and
 * TakeNextPart then turns the chosen item into a part. The same virtual build is passed along
 * through all positions, so the choices are made in sequence.
 */
#include "orders/OrderHandlerSingleRoom.h"

#include "box/PuzzleGenerator.h"
#include "building/VirtualBuild.h"
#include "catalogue/ItemDB.h"
#include "items/Item.h"
#include "orders/OrderData.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/reflect/Reflect.h"
#include "save/SaveGameManager.h"

#include <algorithm>
#include <set>

namespace Zarel {
ENGINE_REGISTER_ASSET(OrderHandlerSingleRoom)

namespace {
// Keeps the order of the items and leaves out those in the known set.
std::vector<ItemId> Without(const std::vector<ItemId>& items, const std::set<ItemId>& known) {
    std::vector<ItemId> out;
    for (const ItemId& item : items)
        if (!known.contains(item)) out.push_back(item);
    return out;
}
} // namespace

std::vector<PuzzleDefinition> OrderHandlerSingleRoom::Create(const OrderData& order,
                                                             int /*count*/) {
    ItemDB* db = Db();
    if (!db) return {};
    VirtualMeta meta = VirtualMeta::CreateInstanceFromSave(*SaveGameManager::Instance());
    Engine::SystemRandom random = SeededRandom();
    if (!order.roomGroup) Engine::Log::Error("Order " + order.id + " has no room group");
    std::vector<ItemId> roomItems;
    std::vector<ItemId> common;
    std::vector<ItemId> rare;
    for (Item* item : db->GetItemsInRoom(order.roomGroup.Get())) {
        roomItems.push_back(item->Id());
        if (item->Rarity() == db->Common()) common.push_back(item->Id());
        if (item->Rarity() == db->Rare()) rare.push_back(item->Id());
    }
    std::vector<std::string> parts;
    for (int i = 0; i < Positions; ++i) {
        // Positions 0 and 1 draw from the common items and position 2 from the rare ones. This
        // pick stands only if neither branch below finds a better one.
        ItemId item = Pick(random, i < 2 ? common : rare);
        std::vector<ItemId> inBuild;
        // Read again for each position, since TakeNextPart is handed the virtual build and may
        // have changed it.
        const std::vector<ItemId> building = meta.Build().GetAllItems();
        for (const ItemId& id : roomItems)
            if (std::find(building.begin(), building.end(), id) != building.end())
                inBuild.push_back(id);
        // With a slot free, about three draws in four continue a started item; with all slots
        // taken, it is certain. If no room item is in the build, the other branch runs even when
        // the slots are full.
        if (!inBuild.empty() && (random.NextDouble() > 0.25 || meta.Build().HasItemsInAllSlots())) {
            item = Pick(random, inBuild);
        } else {
            const std::set<ItemId> all = meta.AllItems();
            const std::vector<ItemId> commonNew = Without(common, all);
            const std::vector<ItemId> rareNew = Without(rare, all);
            // The position's own rarity is tried first and the other one is the fallback, so a
            // rare position can bring a new common item.
            const std::vector<ItemId>& first = i < 2 ? commonNew : rareNew;
            const std::vector<ItemId>& second = i < 2 ? rareNew : commonNew;
            if (!first.empty())
                item = Pick(random, first);
            else if (!second.empty())
                item = Pick(random, second);
        }
        // An empty part adds no box, so the order can end up with fewer than three.
        if (std::string part = TakeNextPart(meta, item); !part.empty())
            parts.push_back(std::move(part));
    }
    std::vector<PuzzleDefinition> puzzles = Boxed(order, parts, random);
    if (random.NextDouble() < CoinGemChance) SubstituteCommonWithCoinGem(puzzles, random);
    return puzzles;
}

} // namespace Zarel
