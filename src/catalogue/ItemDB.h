#pragma once

#include "data/ProgressView.h"
#include "framework/Ids.h"
#include "framework/InsertionOrderedMap.h"
#include "platform/assets/Asset.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Ref.h"

#include <span>
#include <string>
#include <vector>

namespace Zarel {

class House;
class Item;
class ItemGroupDefinition;
class ItemPart;
class ItemRarity;

// The item catalogue: which items exist, their parts, the room each belongs to and its
// rarity. It is built once from the house template and the three special items and
// never changes afterwards; what the player owns and which rooms are open is read
// from the save game at every call, so each selection follows the current progress.
//
// Every map is enumerated in insertion order (house order): seeded draws pick from
// these selections by index.
class ItemDB : public Engine::Asset {
    ENGINE_TYPE(ItemDB)
public:
    // What happens to an item once it is complete.
    enum class ItemAction { Sell = 0, Collect = 1 };

    template <class V> void Reflect(V& v) {
        v("house", house);
        v("common", common);
        v("rare", rare);
        v("epic", epic);
        v("special", special);
        v("itemCoinGemsFab", itemCoinGemsFab);
        v("itemWrenchFab", itemWrenchFab);
        v("itemBombFab", itemBombFab);
    }

    // The catalogue of the running game (the tuning asset's); none before start-up.
    static ItemDB* Game();

    // Builds every map, then opens the house's first room in the save game (the save
    // game manager, or a model of one).
    template <class Save>
    requires requires(Save& s, const RoomId& room) { s.AddRoom(room); }
    void Init(Save& save) {
        Init();
        if (const RoomId first = FirstRoomId(); !first.IsEmpty()) save.AddRoom(first);
    }
    // Builds every map without touching a save game.
    void Init();
    // The house's first room; empty when the house has none.
    RoomId FirstRoomId() const;
    bool IsInitialised() const { return initialised; }

    House* HouseFab() const { return house.Get(); }
    ItemRarity* Common() const { return common.Get(); }
    ItemRarity* Rare() const { return rare.Get(); }
    ItemRarity* Epic() const { return epic.Get(); }
    ItemRarity* Special() const { return special.Get(); }
    Item* ItemCoinGemsFab() const { return itemCoinGemsFab.Get(); }
    Item* ItemWrenchFab() const { return itemWrenchFab.Get(); }
    Item* ItemBombFab() const { return itemBombFab.Get(); }
    // The special items, then every house item.
    const std::vector<Engine::Ref<Item>>& AllItems() const { return allItems; }
    const std::vector<Engine::Ref<Item>>& HouseItems() const { return houseItems; }

    bool TryGetItemFab(const ItemId& itemId, Item*& item) const;
    bool TryGetRoomGroup(const RoomId& roomId, ItemGroupDefinition*& group) const;
    // A room of the house, with or without items.
    bool HasRoom(const RoomId& roomId) const { return roomIdsToItems.Contains(roomId); }

    // Rooms. Active rooms are open ones with an item the player does not own yet.
    std::vector<RoomId> GetActiveRooms(ProgressView save) const;
    // In the save game's order of open rooms.
    std::vector<RoomId> GetActiveRoomsOnlyCommonAndRare(ProgressView save) const;
    std::vector<RoomId> GetOpenRooms(ProgressView save) const;

    // Items, in house order.
    std::vector<Item*> GetItemsInRooms(std::span<const RoomId> roomIds) const;
    std::vector<Item*> GetItemsInRoom(const ItemGroupDefinition* group) const;
    std::vector<ItemId> GetItemIds(std::span<const RoomId> roomIds, const ItemRarity* rarity) const;
    std::vector<ItemId> GetItemIdsInRooms(std::span<const RoomId> roomIds) const;
    // Owned items included.
    std::vector<ItemId> GetAllItemsInActiveRooms(ProgressView save) const;
    std::vector<ItemId> GetAllItemsInActiveRooms(ProgressView save, const ItemRarity* rarity) const;
    std::vector<ItemId> GetAllItemsInOpenRooms(ProgressView save) const;
    std::vector<ItemId> GetAllItemsInOpenRooms(ProgressView save, const ItemRarity* rarity) const;
    // Special items first.
    std::vector<ItemId> GetAllItemIds() const;
    std::vector<ItemId> GetItemsByRarity(const ItemRarity* rarity) const;
    std::vector<ItemId> GetAllOwnedItems(ProgressView save) const;

    // Parts. A part id belongs to the first item in AllItems order that lists it.
    std::vector<std::string> GetPartsList(const ItemId& itemId) const;
    bool TryGetItemPart(const std::string& partId, ItemPart*& part) const;
    ItemPart* GetItemPart(const std::string& partId) const;
    // The part at `partIndex` modulo the item's part count; none for an item without
    // parts. Builds the catalogue first when start-up has not yet.
    ItemPart* GetItemPart(const ItemId& itemId, int partIndex);
    std::string GetRandomItemPartId() const;
    ItemPart* GetRandomItemPart() const;
    bool TryGetItemFabFromPart(const ItemPart& part, Item*& item) const;
    bool TryGetItemFromPartId(const std::string& partId, Item*& item) const;
    bool TryGetRarity(const ItemPart& part, ItemRarity*& rarity) const;
    // Special items left out.
    std::vector<std::string> GetAllHousePartIds() const;

    // Collect an item the house still lacks in one of the open rooms; sell the rest.
    ItemAction CompleteItemAction(const ItemId& itemId, ProgressView save) const;

private:
    void Clear();
    void IndexRooms();
    void AddSpecialItems();
    void IndexParts();
    bool IsActiveRoom(const std::vector<Engine::Ref<Item>>& items, ProgressView save,
                      bool onlyCommonAndRare) const;
    template <class Keep>
    std::vector<ItemId> ItemIdsInRooms(std::span<const RoomId> roomIds, Keep&& keep) const;
    std::string Source() const;
    using PartEntry = Base::InsertionOrderedMap<std::string, Engine::Ref<ItemPart>>::Entry;
    // One draw of the engine's shared random source; none for an empty catalogue.
    const PartEntry* RandomPart() const;

    Engine::Ref<House> house;
    Engine::Ref<ItemRarity> common;
    Engine::Ref<ItemRarity> rare;
    Engine::Ref<ItemRarity> epic;
    Engine::Ref<ItemRarity> special;
    Engine::Ref<Item> itemCoinGemsFab;
    Engine::Ref<Item> itemWrenchFab;
    Engine::Ref<Item> itemBombFab;

    std::vector<Engine::Ref<Item>> allItems;
    std::vector<Engine::Ref<Item>> houseItems;
    Base::InsertionOrderedMap<ItemId, RoomId> itemIdsToRoomIds;
    Base::InsertionOrderedMap<RoomId, std::vector<Engine::Ref<Item>>> roomIdsToItems;
    Base::InsertionOrderedMap<ItemId, std::vector<std::string>> itemIdToPartIds;
    Base::InsertionOrderedMap<std::string, Engine::Ref<Item>> partIdToItem;
    Base::InsertionOrderedMap<std::string, Engine::Ref<ItemPart>> itemParts;
    bool initialised = false;
};

} // namespace Zarel
