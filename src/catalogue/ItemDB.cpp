/*
 * Builds the lookup maps of the item catalogue from the house template and the special items, then
 * answers queries about items, rooms, parts and rarities from them. Init fills the maps in a fixed
 * order, and the queries need it to have run; apart from the lookup of a part by item and index,
 * they do not start it themselves. Queries that depend on progress take the save as an argument
 * and keep nothing from it. The Try methods set their out argument to null and return false on a
 * miss.
 */
#include "catalogue/ItemDB.h"

#include "data/ItemGroupDefinition.h"
#include "data/ItemRarity.h"
#include "data/Variables.h"
#include "framework/RandomHelpers.h"
#include "house/House.h"
#include "house/Room.h"
#include "items/Item.h"
#include "items/ItemPart.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"

#include <algorithm>

// Supplies the reference cast for headers that hold a Ref to ItemDB with only a forward
// declaration, as EconomyManager.h does.
ENGINE_REF_TARGET(Zarel::ItemDB)

namespace Zarel {
ENGINE_REGISTER_ASSET(ItemDB)

namespace {

bool Contains(std::span<const RoomId> roomIds, const RoomId& roomId) {
    return std::find(roomIds.begin(), roomIds.end(), roomId) != roomIds.end();
}

std::vector<ItemId> IdsOf(const std::vector<Item*>& items) {
    std::vector<ItemId> ids;
    ids.reserve(items.size());
    for (const Item* item : items)
        ids.push_back(item->Id());
    return ids;
}

} // namespace

// Null when there is no Variables asset or when its itemDB reference is unset, so callers have to
// check.
ItemDB* ItemDB::Game() {
    const Variables* variables = Variables::Game();
    return variables ? variables->itemDB.Get() : nullptr;
}

std::string ItemDB::Source() const {
    return "item catalogue " + Name();
}

// ---- Building the catalogue -------------------------------------------------------

RoomId ItemDB::FirstRoomId() const {
    // Read from the template, not from the maps, so Clear does not affect the answer.
    House* fab = house.Get();
    return fab && !fab->Rooms().empty() ? fab->Rooms().front()->Id() : RoomId();
}

// The maps are emptied first, so a second call rebuilds them instead of adding to them. The order
// matters: the template is initialised before its rooms are indexed, special items enter allItems
// before the house items are appended, and parts are indexed last because IndexParts walks the
// finished allItems. A missing house is logged, yet the catalogue still counts as initialised.
void ItemDB::Init() {
    Clear();
    if (House* fab = house.Get())
        fab->InitAsFab();
    else
        Engine::Log::Error(Source() +
                           ": no house template; the catalogue has only the special items");
    IndexRooms();
    AddSpecialItems();
    allItems.insert(allItems.end(), houseItems.begin(), houseItems.end());
    IndexParts();
    initialised = true;
}

void ItemDB::Clear() {
    allItems.clear();
    houseItems.clear();
    itemIdsToRoomIds.Clear();
    roomIdsToItems.Clear();
    itemIdToPartIds.Clear();
    partIdToItem.Clear();
    itemParts.Clear();
}

// An item or room listed twice is an authoring error. The first listing keeps the id
// and the repeat is left out, so the rest of the catalogue still works.
void ItemDB::IndexRooms() {
    if (!house) return;
    for (const Engine::Ref<Room>& room : house->Rooms()) {
        if (roomIdsToItems.Contains(room->Id())) {
            Engine::Log::Error(Source() + ": room \"" + room->Id().Id() +
                               "\" is listed twice; the second is left out");
            continue;
        }
        // Creates the entry even when the room has no items, which is what lets HasRoom know an
        // empty room. The reference stays good through the inner loop because no other room is
        // added there.
        std::vector<Engine::Ref<Item>>& listed = roomIdsToItems[room->Id()];
        for (const Engine::Ref<Item>& item : room->Items()) {
            // The owner may be this same room, so an item listed twice within one room is caught
            // here too.
            if (const RoomId* owner = itemIdsToRoomIds.Find(item->Id())) {
                Engine::Log::Error(Source() + ": item \"" + item->Id().Id() + "\" of room \"" +
                                   room->Id().Id() + "\" is already listed by room \"" +
                                   owner->Id() + "\"; the repeat is left out");
                continue;
            }
            itemIdsToRoomIds.TryAdd(item->Id(), room->Id());
            listed.push_back(item);
            houseItems.push_back(item);
        }
    }
}

// Special items get no entry in itemIdsToRoomIds or houseItems, so room selections never return
// them and CompleteItemAction sells them. An unset one is logged and skipped, and the others are
// still added.
void ItemDB::AddSpecialItems() {
    const std::pair<const char*, Engine::Ref<Item>> specials[] = {
        {"itemCoinGemsFab", itemCoinGemsFab},
        {"itemWrenchFab", itemWrenchFab},
        {"itemBombFab", itemBombFab}};
    for (const auto& [field, item] : specials) {
        if (!item) {
            Engine::Log::Error(Source() + ": " + field + " is not set");
            continue;
        }
        item->InitAsFab(nullptr);
        allItems.push_back(item);
    }
}

void ItemDB::IndexParts() {
    for (const Engine::Ref<Item>& item : allItems) {
        std::vector<std::string>& partIds = itemIdToPartIds[item->Id()];
        // If two entries of allItems share an id, the later one's parts replace the list instead
        // of being added to it.
        partIds.clear();
        for (ItemPart* part : item->GetComponentsInChildren<ItemPart>(true)) {
            partIds.push_back(part->Id());
            // The owner is recorded only when the part id is new, so both maps agree on the first
            // item that lists it. A repeated id still stays in the later item's own list, where
            // looking it up yields the first item's part.
            if (itemParts.TryAdd(part->Id(), part)) partIdToItem.TryAdd(part->Id(), item);
        }
    }
}

// ---- Items and rooms ----------------------------------------------------------------

bool ItemDB::TryGetItemFab(const ItemId& itemId, Item*& item) const {
    const auto found =
        std::find_if(allItems.begin(), allItems.end(),
                     [&](const Engine::Ref<Item>& candidate) { return candidate->Id() == itemId; });
    item = found == allItems.end() ? nullptr : found->Get();
    return item != nullptr;
}

// Searches the template because the maps keep a room's items but not its group. A known room
// without a group also gives false.
bool ItemDB::TryGetRoomGroup(const RoomId& roomId, ItemGroupDefinition*& group) const {
    group = nullptr;
    if (roomId.IsEmpty() || !house) return false;
    for (const Engine::Ref<Room>& room : house->Rooms())
        if (room->Id() == roomId) {
            group = room->Group();
            break;
        }
    return group != nullptr;
}

// False for a room without items. With onlyCommonAndRare set, a room that lacks only epic items is
// not active.
bool ItemDB::IsActiveRoom(const std::vector<Engine::Ref<Item>>& items, ProgressView save,
                          bool onlyCommonAndRare) const {
    return std::any_of(items.begin(), items.end(), [&](const Engine::Ref<Item>& item) {
        const bool counts =
            !onlyCommonAndRare || item->Rarity() == common.Get() || item->Rarity() == rare.Get();
        return counts && !save.HasItemInHouse(item->Id());
    });
}

// Walks the map, so the result is in house order, unlike the common and rare variant, which
// follows the save. Draws by index depend on that order.
std::vector<RoomId> ItemDB::GetActiveRooms(ProgressView save) const {
    std::vector<RoomId> active;
    for (const auto& [roomId, items] : roomIdsToItems)
        if (save.IsRoomOpen(roomId) && IsActiveRoom(items, save, false)) active.push_back(roomId);
    return active;
}

std::vector<RoomId> ItemDB::GetActiveRoomsOnlyCommonAndRare(ProgressView save) const {
    std::vector<RoomId> active;
    // An open room the catalogue does not know is skipped.
    for (const RoomId& roomId : GetOpenRooms(save))
        if (const auto* items = roomIdsToItems.Find(roomId);
            items && IsActiveRoom(*items, save, true))
            active.push_back(roomId);
    return active;
}

std::vector<RoomId> ItemDB::GetOpenRooms(ProgressView save) const {
    return save.GetOpenRooms();
}

std::vector<Item*> ItemDB::GetItemsInRooms(std::span<const RoomId> roomIds) const {
    std::vector<Item*> items;
    // The outer loop runs over the catalogue, not over roomIds, so the order and repeats of the
    // request do not matter. With house rooms A and B, asking for B, A, B gives A's items and then
    // B's, each once.
    for (const auto& [roomId, listed] : roomIdsToItems)
        if (Contains(roomIds, roomId))
            for (const Engine::Ref<Item>& item : listed)
                items.push_back(item.Get());
    return items;
}

std::vector<Item*> ItemDB::GetItemsInRoom(const ItemGroupDefinition* group) const {
    std::vector<Item*> items;
    for (const Engine::Ref<Item>& item : houseItems)
        if (item->RoomGroup() == group) items.push_back(item.Get());
    return items;
}

// Defining this template here is enough because it is private and used only in this source.
// Erasing keeps the remaining items in house order.
template <class Keep>
std::vector<ItemId> ItemDB::ItemIdsInRooms(std::span<const RoomId> roomIds, Keep&& keep) const {
    std::vector<Item*> items = GetItemsInRooms(roomIds);
    std::erase_if(items, [&](const Item* item) { return !keep(*item); });
    return IdsOf(items);
}

// Rarities are compared by address, so a null rarity selects the items that have none.
std::vector<ItemId> ItemDB::GetItemIds(std::span<const RoomId> roomIds,
                                       const ItemRarity* rarity) const {
    return ItemIdsInRooms(roomIds, [rarity](const Item& item) { return item.Rarity() == rarity; });
}

std::vector<ItemId> ItemDB::GetItemIdsInRooms(std::span<const RoomId> roomIds) const {
    return ItemIdsInRooms(roomIds, [](const Item&) { return true; });
}

std::vector<ItemId> ItemDB::GetAllItemsInActiveRooms(ProgressView save) const {
    return GetItemIdsInRooms(GetActiveRooms(save));
}

// The rarity filters the items, not the rooms: a room that is active only because an epic item is
// missing still contributes its common items, owned or not.
std::vector<ItemId> ItemDB::GetAllItemsInActiveRooms(ProgressView save,
                                                     const ItemRarity* rarity) const {
    return GetItemIds(GetActiveRooms(save), rarity);
}

std::vector<ItemId> ItemDB::GetAllItemsInOpenRooms(ProgressView save) const {
    return GetItemIdsInRooms(GetOpenRooms(save));
}

std::vector<ItemId> ItemDB::GetAllItemsInOpenRooms(ProgressView save,
                                                   const ItemRarity* rarity) const {
    return GetItemIds(GetOpenRooms(save), rarity);
}

std::vector<ItemId> ItemDB::GetAllItemIds() const {
    std::vector<ItemId> ids;
    for (const Engine::Ref<Item>& item : allItems)
        ids.push_back(item->Id());
    return ids;
}

std::vector<ItemId> ItemDB::GetItemsByRarity(const ItemRarity* rarity) const {
    std::vector<ItemId> ids;
    for (const Engine::Ref<Item>& item : allItems)
        if (item->Rarity() == rarity) ids.push_back(item->Id());
    return ids;
}

std::vector<ItemId> ItemDB::GetAllOwnedItems(ProgressView save) const {
    return save.GetOwnedItems();
}

// An item without a room, whether special or unknown, is sold. A house item is collected only
// while it is not owned and its room is open.
ItemDB::ItemAction ItemDB::CompleteItemAction(const ItemId& itemId, ProgressView save) const {
    const RoomId* room = itemIdsToRoomIds.Find(itemId);
    if (!room) return ItemAction::Sell;
    const bool collect = !save.HasItemInHouse(itemId) && save.IsRoomOpen(*room);
    return collect ? ItemAction::Collect : ItemAction::Sell;
}

// ---- Parts --------------------------------------------------------------------------

std::vector<std::string> ItemDB::GetPartsList(const ItemId& itemId) const {
    const std::vector<std::string>* partIds = itemIdToPartIds.Find(itemId);
    return partIds ? *partIds : std::vector<std::string>{};
}

// An empty id is refused before the lookup.
bool ItemDB::TryGetItemPart(const std::string& partId, ItemPart*& part) const {
    const Engine::Ref<ItemPart>* found = partId.empty() ? nullptr : itemParts.Find(partId);
    part = found ? found->Get() : nullptr;
    return part != nullptr;
}

ItemPart* ItemDB::GetItemPart(const std::string& partId) const {
    ItemPart* part = nullptr;
    TryGetItemPart(partId, part);
    return part;
}

ItemPart* ItemDB::GetItemPart(const ItemId& itemId, int partIndex) {
    // Uses the overload without a save, so no room is opened by this late start.
    if (!initialised) Init();
    const std::vector<std::string>* partIds = itemIdToPartIds.Find(itemId);
    // The check for an empty list also keeps the modulo below from dividing by zero.
    if (!partIds || partIds->empty()) return nullptr;
    // Wrapped so that a negative index still names a part instead of reading outside the list.
    const int count = static_cast<int>(partIds->size());
    // With 3 parts, index -1 gives -1, then 2, and stays 2, the last part; index 7 gives 1, then
    // 4, and wraps to 1.
    const int index = (partIndex % count + count) % count;
    return GetItemPart((*partIds)[static_cast<std::size_t>(index)]);
}

// Draws among distinct part ids, special items' parts included. The pointer refers into itemParts
// and is good only until the next Init clears it. An empty catalogue returns before anything is
// drawn.
const ItemDB::PartEntry* ItemDB::RandomPart() const {
    if (itemParts.Empty()) return nullptr;
    const int index = Base::RandomIndex(0, static_cast<int>(itemParts.Size()), nullptr);
    return &itemParts.At(static_cast<std::size_t>(index));
}

std::string ItemDB::GetRandomItemPartId() const {
    const PartEntry* entry = RandomPart();
    return entry ? entry->first : std::string();
}

// Makes its own draw, so its part need not match an id from GetRandomItemPartId.
ItemPart* ItemDB::GetRandomItemPart() const {
    const PartEntry* entry = RandomPart();
    return entry ? entry->second.Get() : nullptr;
}

// Matches by id, not by address, so any part object carrying a catalogued id finds its item.
bool ItemDB::TryGetItemFabFromPart(const ItemPart& part, Item*& item) const {
    return TryGetItemFromPartId(part.Id(), item);
}

bool ItemDB::TryGetItemFromPartId(const std::string& partId, Item*& item) const {
    const Engine::Ref<Item>* found = partIdToItem.Find(partId);
    item = found ? found->Get() : nullptr;
    return item != nullptr;
}

// False both for an unknown part and for an item without a rarity.
bool ItemDB::TryGetRarity(const ItemPart& part, ItemRarity*& rarity) const {
    Item* item = nullptr;
    rarity = TryGetItemFabFromPart(part, item) ? item->Rarity() : nullptr;
    return rarity != nullptr;
}

// A part id listed by two house items appears twice, since each item's list keeps it.
std::vector<std::string> ItemDB::GetAllHousePartIds() const {
    std::vector<std::string> partIds;
    for (const Engine::Ref<Item>& item : houseItems) {
        const std::vector<std::string> listed = GetPartsList(item->Id());
        partIds.insert(partIds.end(), listed.begin(), listed.end());
    }
    return partIds;
}

} // namespace Zarel
