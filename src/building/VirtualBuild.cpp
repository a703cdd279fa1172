/*
 * Plays building forward on plain data, so that choices can be tried without changing the save.
 * CreateInstanceFromSave fills a build area and a house; AddPartToBuild then advances a slot, and
 * once its parts reach the catalogue's count the item passes to the house and its slot is emptied.
 * The save is read only at the start, so later changes to it are not seen.
 */
#include "building/VirtualBuild.h"

#include "catalogue/ItemDB.h"
#include "items/Item.h"
#include "save/SaveGameManager.h"

namespace Zarel {

namespace {
// A count of 0 keeps a slot from ever being finished, so an item the catalogue doesn't know stays
// in its slot.
int CataloguePartCount(const ItemId& item) {
    Item* fab = nullptr;
    const ItemDB* db = ItemDB::Game();
    return !item.Id().empty() && db && db->TryGetItemFab(item, fab) ? fab->Count() : 0;
}
} // namespace

VirtualBuildSlot::VirtualBuildSlot(const ItemId& itemId, std::span<const int> parts)
    : item(itemId), partsFound(parts.begin(), parts.end()),
      fullPartsCount(CataloguePartCount(itemId)) {}

int VirtualBuildSlot::FirstPartIndexNotFound() const {
    int next = 0;
    // The first gap counts, not the number found: parts {0, 1, 3} give 2, and a full set {0, 1, 2}
    // gives 3, one past the last index.
    while (partsFound.contains(next))
        ++next;
    return next;
}

// One item built in two saved slots gives both virtual slots the first record's parts.
VirtualBuildArea::VirtualBuildArea(const SaveGameManager& save) {
    const std::vector<ItemId> saved = save.GetRawItemsInBuildArea();
    for (int index = 0; index < static_cast<int>(saved.size()) && index < SlotCount; ++index) {
        // Skipping keeps the saved positions: an empty second slot leaves index 1 empty, and the
        // third record still goes to index 2.
        if (saved[static_cast<std::size_t>(index)].Id().empty()) continue;
        const std::optional<SlotData> record =
            save.GetBuildSlot(saved[static_cast<std::size_t>(index)]);
        if (!record) continue;
        const std::vector<int> parts(record->parts.begin(), record->parts.end());
        Set(index, record->GetItemId(), parts);
    }
}

int VirtualBuildArea::SlotsUsed() const {
    int used = 0;
    for (const VirtualBuildSlot& slot : slots)
        used += slot.IsEmpty() ? 0 : 1;
    return used;
}

bool VirtualBuildArea::Set(int index, const ItemId& item, std::span<const int> parts) {
    if (index < 0 || index >= SlotCount) return false;
    slots[static_cast<std::size_t>(index)] = VirtualBuildSlot(item, parts);
    return true;
}

int VirtualBuildArea::FirstEmpty() const {
    for (int i = 0; i < SlotCount; ++i)
        if (slots[static_cast<std::size_t>(i)].IsEmpty()) return i;
    return -1;
}

bool VirtualBuildArea::Add(const ItemId& item, VirtualBuildSlot& added) {
    const int first[] = {0};
    // `added` is filled before a place is sought, so the caller gets the slot even when the area
    // is full.
    added = VirtualBuildSlot(item, first);
    const int place = FirstEmpty();
    if (place < 0) return false;
    slots[static_cast<std::size_t>(place)] = added;
    return true;
}

bool VirtualBuildArea::Add(const ItemId& item) {
    VirtualBuildSlot added;
    return Add(item, added);
}

void VirtualBuildArea::RemoveSlot(int index) {
    if (index >= 0 && index < SlotCount)
        slots[static_cast<std::size_t>(index)] = VirtualBuildSlot();
}

int VirtualBuildArea::FindSlot(const ItemId& item) const {
    // Empty slots carry an empty id, so without the check on `item` an empty id would match the
    // first of them.
    for (int i = 0; i < SlotCount; ++i)
        if (!item.Id().empty() && slots[static_cast<std::size_t>(i)].item == item) return i;
    return -1;
}

int VirtualBuildArea::GetPartNextPartIndex(const ItemId& item) const {
    const int slot = FindSlot(item);
    return slot < 0 ? 0 : Slot(slot).FirstPartIndexNotFound();
}

int VirtualBuildArea::AddPart(const ItemId& item, int partIndex, VirtualBuildSlot& slot) {
    for (int i = 0; i < SlotCount; ++i) {
        VirtualBuildSlot& candidate = slots[static_cast<std::size_t>(i)];
        // With the item in two slots, the part goes to the first one whose next gap is this index,
        // not simply to the first one building it.
        if (candidate.IsEmpty() || candidate.item != item ||
            candidate.FirstPartIndexNotFound() != partIndex)
            continue;
        candidate.partsFound.insert(partIndex);
        slot = candidate;
        return i;
    }
    // The place is read before Add fills it; afterwards FirstEmpty would name another slot or -1.
    const int place = FirstEmpty();
    Add(item, slot);
    return place;
}

std::vector<ItemId> VirtualBuildArea::GetAllItems() const {
    std::vector<ItemId> items;
    for (const VirtualBuildSlot& slot : slots)
        if (!slot.IsEmpty()) items.push_back(slot.item);
    return items;
}

VirtualHouse::VirtualHouse(std::span<const RoomId> openRooms, std::span<const ItemId> ownedItems)
    : items(ownedItems.begin(), ownedItems.end()), rooms(openRooms.begin(), openRooms.end()) {}

VirtualHouse::VirtualHouse(const SaveGameManager& save) {
    for (const RoomId& room : save.GetOpenRooms())
        rooms.insert(room);
    for (const ItemId& item : save.GetOwnedItems())
        items.insert(item);
}

VirtualMeta VirtualMeta::CreateInstanceFromSave(const SaveGameManager& save) {
    VirtualMeta meta;
    meta.build = VirtualBuildArea(save);
    meta.house = VirtualHouse(save);
    return meta;
}

void VirtualMeta::AddPartToBuild(const ItemId& item, int partIndex) {
    VirtualBuildSlot slot;
    const int place = build.AddPart(item, partIndex, slot);
    // `slot` is a copy and can be finished without having a place: a one-part item added to a full
    // area still goes to the house, and RemoveSlot ignores the -1.
    if (!slot.IsFinished()) return;
    house.AddItem(item);
    build.RemoveSlot(place);
}

std::set<ItemId> VirtualMeta::AllItems() const {
    std::set<ItemId> all = house.Items();
    for (const ItemId& item : build.GetAllItems())
        all.insert(item);
    return all;
}

} // namespace Zarel
