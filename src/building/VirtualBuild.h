#pragma once

#include "framework/Ids.h"

#include <array>
#include <set>
#include <span>
#include <vector>

namespace Zarel {

class SaveGameManager;

// A scene-free copy of the build area and the owned items, taken from the save, on
// which an order plays its part choices forward: a part advances its item, a new item
// takes a slot, a finished item leaves for the house. Ids and part indices only.
struct VirtualBuildSlot {
    ItemId item;
    std::set<int> partsFound;
    // The item's parts in the catalogue; 0 for an empty slot or an unknown item.
    int fullPartsCount = 0;

    VirtualBuildSlot() = default;
    VirtualBuildSlot(const ItemId& itemId, std::span<const int> parts);

    bool IsEmpty() const { return item.Id().empty(); }
    int FirstPartIndexNotFound() const;
    bool IsFinished() const {
        return fullPartsCount > 0 && static_cast<int>(partsFound.size()) >= fullPartsCount;
    }
};

// Always six slots, whatever the number open in the game.
class VirtualBuildArea {
public:
    static constexpr int SlotCount = 6;

    VirtualBuildArea() = default;
    explicit VirtualBuildArea(const SaveGameManager& save);

    bool HasItemsInAllSlots() const { return SlotsUsed() == SlotCount; }
    int SlotsUsed() const;
    bool Set(int index, const ItemId& item, std::span<const int> parts);
    // A new slot for the item with part 0 found, in the first empty place; false when
    // there is none (the slot is still returned through `added`).
    bool Add(const ItemId& item, VirtualBuildSlot& added);
    bool Add(const ItemId& item);
    void RemoveSlot(int index);
    // The first slot building the item, or -1.
    int FindSlot(const ItemId& item) const;
    int GetPartNextPartIndex(const ItemId& item) const;
    // Records the part in the slot that misses exactly that index next, else starts the
    // item in a new slot; the slot's place, or -1 when it found none, and the slot.
    int AddPart(const ItemId& item, int partIndex, VirtualBuildSlot& slot);
    // One entry per non-empty slot, in slot order.
    std::vector<ItemId> GetAllItems() const;
    const VirtualBuildSlot& Slot(int index) const {
        return slots.at(static_cast<std::size_t>(index));
    }

private:
    int FirstEmpty() const;

    std::array<VirtualBuildSlot, SlotCount> slots;
};

class VirtualHouse {
public:
    VirtualHouse() = default;
    VirtualHouse(std::span<const RoomId> openRooms, std::span<const ItemId> ownedItems);
    explicit VirtualHouse(const SaveGameManager& save);

    const std::set<ItemId>& Items() const { return items; }
    const std::set<RoomId>& Rooms() const { return rooms; }
    bool HasItem(const ItemId& item) const { return items.contains(item); }
    void AddItem(const ItemId& item) { items.insert(item); }

private:
    std::set<ItemId> items;
    std::set<RoomId> rooms;
};

class VirtualMeta {
public:
    static VirtualMeta CreateInstanceFromSave(const SaveGameManager& save);

    VirtualBuildArea& Build() { return build; }
    const VirtualBuildArea& Build() const { return build; }
    VirtualHouse& House() { return house; }
    const VirtualHouse& House() const { return house; }
    // The part joins the build; an item it finishes moves to the house.
    void AddPartToBuild(const ItemId& item, int partIndex);
    // Owned in the house or present in the build area.
    std::set<ItemId> AllItems() const;

private:
    VirtualBuildArea build;
    VirtualHouse house;
};

} // namespace Zarel
