#include "orders/OrderHandlerFree.h"

#include "box/PuzzleGenerator.h"
#include "building/VirtualBuild.h"
#include "catalogue/ItemDB.h"
#include "data/ZarelConfig.h"
#include "items/Item.h"
#include "items/ItemPart.h"
#include "orders/OrderData.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/reflect/Reflect.h"
#include "save/SaveGameManager.h"

#include <algorithm>
#include <set>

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
        for (int i = 0; i < count; ++i)
            parts.push_back(starts[(3 * k + i) % startCount]);
    }
    if (!puzzleGenerator) {
        Engine::Log::Error("Order " + order.id + ": no puzzle generator to box its parts");
        return {};
    }
    return puzzleGenerator->GetPuzzleDefinitions(parts, random);
}

// Each choice is played forward on a virtual build area, so that the parts continue
// the items being built in index order and a new item comes only while there is room.
std::vector<std::string> OrderHandlerFree::PopulateWithRandom(Engine::SystemRandom& random,
                                                              int count) const {
    ItemDB* db = itemDB ? itemDB.Get() : ItemDB::Game();
    if (!db) return {};
    const SaveGameManager& save = *SaveGameManager::Instance();
    VirtualMeta meta = VirtualMeta::CreateInstanceFromSave(save);
    std::vector<std::string> parts;
    for (int i = 0; i < count; ++i) {
        const bool wantNew = WantsNewItem(random, save.BuildSlotsOpen(), meta.Build().SlotsUsed());
        const ItemId item = wantNew && !meta.Build().HasItemsInAllSlots()
                                ? GetNewItem(random, *db, meta)
                                : GetItemInBuild(random, *db, meta);
        if (item.Id().empty()) continue;
        const int index = meta.Build().GetPartNextPartIndex(item);
        meta.AddPartToBuild(item, index);
        if (ItemPart* part = db->GetItemPart(item, index)) parts.push_back(part->Id());
    }
    return parts;
}

bool OrderHandlerFree::WantsNewItem(Engine::SystemRandom& random, int open, int used) {
    if (used == open) return random.NextDouble() < 0.4;
    if (used > open) return false;
    return (open + 1) / 2 > used || random.NextDouble() < 0.55;
}

// Never seen first (as the duplicate chance allows), then items owned but not being
// built, else any common item.
ItemId OrderHandlerFree::GetNewItem(Engine::SystemRandom& random, const ItemDB& db,
                                    const VirtualMeta& meta) const {
    const SaveGameManager& save = *SaveGameManager::Instance();
    std::vector<RoomId> rooms = db.GetActiveRooms(save);
    if (rooms.empty()) rooms = db.GetOpenRooms(save);
    const std::vector<ItemId> candidates = db.GetItemIds(rooms, db.Common());
    if (candidates.empty()) return GetItemInBuild(random, db, meta);
    const ItemId fallback = Pick(random, candidates);
    const std::set<ItemId> all = meta.AllItems();
    const std::vector<ItemId> inBuild = meta.Build().GetAllItems();
    std::vector<ItemId> neverSeen;
    std::vector<ItemId> seenIdle;
    for (const ItemId& item : candidates) {
        if (!all.contains(item))
            neverSeen.push_back(item);
        else if (std::find(inBuild.begin(), inBuild.end(), item) == inBuild.end())
            seenIdle.push_back(item);
    }
    if (!neverSeen.empty() && CreateNeverSeen(random)) return Pick(random, neverSeen);
    if (!seenIdle.empty()) return Pick(random, seenIdle);
    return fallback;
}

ItemId OrderHandlerFree::GetItemInBuild(Engine::SystemRandom& random, const ItemDB& db,
                                        const VirtualMeta& meta) const {
    const std::vector<ItemId> inBuild = meta.Build().GetAllItems();
    std::vector<ItemId> common;
    for (const ItemId& item : inBuild) {
        Item* fab = nullptr;
        if (db.TryGetItemFab(item, fab) && fab->Rarity() == db.Common() &&
            std::find(common.begin(), common.end(), item) == common.end())
            common.push_back(item);
    }
    const std::vector<ItemId>& from = common.empty() ? inBuild : common;
    return from.empty() ? ItemId() : Pick(random, from);
}

// With few items owned a new one is always preferred; from 25 owned on, a duplicate
// is as likely as the configuration's percentage.
bool OrderHandlerFree::CreateNeverSeen(Engine::SystemRandom& random) {
    const ZarelConfig* config = ZarelConfig::Game();
    const int owned = SaveGameManager::Instance()->OwnedItemCount();
    const double r = random.NextDouble();
    const double t = std::clamp((owned - 10) / 15.0, 0.0, 1.0);
    const double p = (config ? config->maxDuplicatePercent : 0) * t;
    return r * 100 > p;
}

ItemId OrderHandlerFree::Pick(Engine::SystemRandom& random, const std::vector<ItemId>& items) {
    return items[static_cast<std::size_t>(random.Next(static_cast<int>(items.size())))];
}

} // namespace Zarel
