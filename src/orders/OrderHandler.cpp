/*
 * Chooses the item parts for an order's boxes and has the puzzle generator box them.
 * PopulateWithRandom works on a virtual copy of the player's build state: each step picks a new
 * item or one being built, and TakeNextPart records the part in that model, so later steps see the
 * earlier choices. All draws come from one generator passed by reference, so adding, dropping or
 * moving a draw changes every choice after it.
 */
#include "orders/OrderHandler.h"

#include "box/PuzzleGenerator.h"
#include "building/VirtualBuild.h"
#include "catalogue/ItemDB.h"
#include "data/ZarelConfig.h"
#include "items/Item.h"
#include "items/ItemPart.h"
#include "orders/OrderData.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "save/SaveGameManager.h"

#include <algorithm>
#include <cstdint>
#include <set>

namespace Zarel {

int OrderHandler::SeedFor(int level) {
    // Unsigned arithmetic wraps where signed would overflow; the conversion back is
    // modular, so ordinary levels keep the seed level + SeedOffset.
    return static_cast<int>(static_cast<std::uint32_t>(level) +
                            static_cast<std::uint32_t>(SeedOffset));
}

Engine::SystemRandom OrderHandler::SeededRandom() {
    return Engine::SystemRandom(SeedFor(SaveGameManager::Instance()->Level()));
}

// The handler's own catalogue wins over the game's. The result can be null, and callers test for
// it.
ItemDB* OrderHandler::Db() const {
    return itemDB ? itemDB.Get() : ItemDB::Game();
}

bool OrderHandler::CreateNeverSeen(double draw, int ownedItems, double maxDuplicatePercent) {
    // With 16 items owned, t is 6 / 15 = 0.4; a maximum of 50 percent then gives a threshold of
    // 20, so draws above 0.20 favour an unseen item.
    const double t = std::clamp((ownedItems - 10) / 15.0, 0.0, 1.0);
    return draw * 100 > maxDuplicatePercent * t;
}

bool OrderHandler::CreateNeverSeen(Engine::SystemRandom& random) {
    const int owned = SaveGameManager::Instance()->OwnedItemCount();
    const double r = random.NextDouble();
    const ZarelConfig* config = ZarelConfig::Game();
    // A missing configuration counts as 0 percent duplicates.
    return CreateNeverSeen(r, owned, config ? config->maxDuplicatePercent : 0);
}

// With 4 slots open, 0 or 1 used gives yes without a draw, 2 or 3 gives yes at 0.55, exactly 4 at
// 0.4, and more than 4 gives no without a draw.
bool OrderHandler::WantsNewItem(Engine::SystemRandom& random, int open, int used) {
    if (used == open) return random.NextDouble() < 0.4;
    if (used > open) return false;
    return (open + 1) / 2 > used || random.NextDouble() < 0.55;
}

ItemId OrderHandler::Pick(Engine::SystemRandom& random, const std::vector<ItemId>& items) {
    // An empty list uses up no draw.
    if (items.empty()) return ItemId();
    return items[static_cast<std::size_t>(random.Next(static_cast<int>(items.size())))];
}

std::vector<std::string> OrderHandler::StartParts(const std::vector<Engine::Ref<ItemPart>>& starts,
                                                  int k, int count) {
    std::vector<std::string> parts;
    const auto size = static_cast<std::int64_t>(starts.size());
    for (int i = 0; i < count && size > 0; ++i) {
        // Widened to 64 bits so that 3k cannot overflow, and wrapped round the list: with 5 parts,
        // k = 2 and count = 3 give indexes 1, 2 and 3. Unset entries are skipped, so the result
        // may be shorter than count.
        const std::int64_t index = (3 * static_cast<std::int64_t>(k) + i) % size;
        if (const ItemPart* part = starts[static_cast<std::size_t>(index)].Get())
            parts.push_back(part->Id());
    }
    return parts;
}

std::vector<PuzzleDefinition> OrderHandler::Boxed(const OrderData& order,
                                                  const std::vector<std::string>& parts,
                                                  Engine::SystemRandom& random) const {
    if (!puzzleGenerator) {
        Engine::Log::Error("Order " + order.id + ": no puzzle generator to box its parts");
        return {};
    }
    return puzzleGenerator->GetPuzzleDefinitions(parts, random);
}

std::string OrderHandler::TakeNextPart(VirtualMeta& meta, const ItemId& item) const {
    ItemDB* db = Db();
    if (!db || item.Id().empty()) return {};
    // Read before the part is added, since adding it changes the build this index comes from.
    const int index = meta.Build().GetPartNextPartIndex(item);
    meta.AddPartToBuild(item, index);
    const ItemPart* part = db->GetItemPart(item, index);
    return part ? part->Id() : std::string();
}

// Each puzzle counts once, so an item with more boxes in the batch is likelier to
// lose one; the last of its boxes carries the coins and gems.
void OrderHandler::SubstituteCommonWithCoinGem(std::vector<PuzzleDefinition>& puzzles,
                                               Engine::SystemRandom& random) const {
    const ItemDB* db = Db();
    if (!db) return;
    std::vector<ItemId> common;
    std::vector<ItemId> itemOf(puzzles.size());
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        Item* item = nullptr;
        if (!db->TryGetItemFromPartId(puzzles[i].partId, item)) continue;
        itemOf[i] = item->Id();
        // Without the null test, an item with no rarity would match a catalogue with no common
        // rarity. Two boxes of one common item and one of another give the first a two in three
        // chance.
        if (item->Rarity() && item->Rarity() == db->Common()) common.push_back(item->Id());
    }
    if (common.empty()) return;
    // Drawn before the coins part is looked up, so the generator advances equally whether or not
    // the catalogue has one.
    const ItemId chosen = Pick(random, common);
    Item* coins = db->ItemCoinGemsFab();
    const std::vector<std::string> coinParts =
        coins ? db->GetPartsList(coins->Id()) : std::vector<std::string>();
    if (coinParts.empty()) {
        Engine::Log::Error("Orders: the catalogue has no coins-and-gems part; the box keeps " +
                           chosen.Id());
        return;
    }
    // The test comes before the decrement, so the unsigned index runs from the last puzzle down to
    // 0 without wrapping inside the loop.
    for (std::size_t i = puzzles.size(); i-- > 0;)
        if (itemOf[i] == chosen) {
            puzzles[i].partId = coinParts.front();
            return;
        }
}

std::vector<std::string> OrderHandler::PopulateWithRandom(Engine::SystemRandom& random, int count,
                                                          const ItemRarity* rarity) const {
    ItemDB* db = Db();
    if (!db) return {};
    const SaveGameManager& save = *SaveGameManager::Instance();
    VirtualMeta meta = VirtualMeta::CreateInstanceFromSave(save);
    std::vector<std::string> parts;
    for (int i = 0; i < count; ++i) {
        // Open slots come from the save but used slots from the model, so parts already chosen for
        // this order count.
        const bool wantNew = WantsNewItem(random, save.BuildSlotsOpen(), meta.Build().SlotsUsed());
        ItemId item = wantNew && !meta.Build().HasItemsInAllSlots()
                          ? GetNewItem(random, *db, meta, rarity)
                          : GetItemInBuild(random, *db, meta, rarity);
        // An empty build area has nothing to continue: a new item keeps the box filled.
        if (item.Id().empty() && !meta.Build().HasItemsInAllSlots())
            item = GetNewItem(random, *db, meta, rarity);
        // A step that yields no part is dropped, so the list can be shorter than count.
        if (std::string part = TakeNextPart(meta, item); !part.empty())
            parts.push_back(std::move(part));
    }
    return parts;
}

// Never seen first (as the duplicate chance allows), then items owned but not being
// built, else any item of the rarity.
ItemId OrderHandler::GetNewItem(Engine::SystemRandom& random, const ItemDB& db,
                                const VirtualMeta& meta, const ItemRarity* rarity) const {
    const SaveGameManager& save = *SaveGameManager::Instance();
    std::vector<RoomId> rooms = db.GetActiveRooms(save);
    if (rooms.empty()) rooms = db.GetOpenRooms(save);
    const std::vector<ItemId> candidates = db.GetItemIds(rooms, rarity);
    if (candidates.empty()) return GetItemInBuild(random, db, meta, rarity);
    // Drawn even when it goes unused; moving it down to its return would change the later draws
    // for the same seed.
    const ItemId fallback = Pick(random, candidates);
    const std::set<ItemId> all = meta.AllItems();
    const std::vector<ItemId> inBuild = meta.Build().GetAllItems();
    std::vector<ItemId> neverSeen;
    std::vector<ItemId> seenIdle;
    for (const ItemId& item : candidates) {
        // Items being built land in neither list, so only the fallback can choose them here.
        if (!all.contains(item))
            neverSeen.push_back(item);
        else if (std::find(inBuild.begin(), inBuild.end(), item) == inBuild.end())
            seenIdle.push_back(item);
    }
    // The chance is drawn only when an unseen item exists. If it says no and nothing is idle, the
    // fallback may still be an unseen item.
    if (!neverSeen.empty() && CreateNeverSeen(random)) return Pick(random, neverSeen);
    if (!seenIdle.empty()) return Pick(random, seenIdle);
    return fallback;
}

ItemId OrderHandler::GetItemInBuild(Engine::SystemRandom& random, const ItemDB& db,
                                    const VirtualMeta& meta, const ItemRarity* rarity) const {
    const std::vector<ItemId> inBuild = meta.Build().GetAllItems();
    std::vector<ItemId> ofRarity;
    for (const ItemId& item : inBuild) {
        Item* fab = nullptr;
        if (db.TryGetItemFab(item, fab) && fab->Rarity() == rarity &&
            std::find(ofRarity.begin(), ofRarity.end(), item) == ofRarity.end())
            ofRarity.push_back(item);
    }
    // Items of the rarity count once each. If none matches, any item in the build will do, and an
    // empty build gives an empty id, which PopulateWithRandom answers with a new item.
    return Pick(random, ofRarity.empty() ? inBuild : ofRarity);
}

} // namespace Zarel
