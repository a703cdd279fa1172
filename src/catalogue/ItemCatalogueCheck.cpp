/*
 * Proves that an item catalogue holds together before the game relies on it. One pass builds the
 * catalogue, then goes through its rarities, special items, house rooms and the rarities that
 * orders draw from. A problem doesn't stop the pass: it is logged and gathered, so a single run
 * reports as much as it can. Ids met on the way are kept in maps from id to first owner, which is
 * how duplicates are found and both sides named.
 */
#include "catalogue/ItemCatalogueCheck.h"

#include "catalogue/ItemDB.h"
#include "data/ItemGroupDefinition.h"
#include "data/ItemRarity.h"
#include "house/House.h"
#include "house/Room.h"
#include "items/Item.h"
#include "items/ItemPart.h"
#include "items/NoBuildItem.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"

#include <map>

namespace Zarel {
namespace {

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

class CatalogueCheck {
public:
    CatalogueCheck(ItemDB& checked, std::string sourceName)
        : catalogue(checked), source(std::move(sourceName)) {}

    // Init must come first, since the checks read what the catalogue has built. Special items are
    // checked before the house, so when the two share a part id it is the house item that gets
    // reported. The maps and the problem list are never cleared, so an object serves one run.
    std::vector<std::string> Run(std::span<const ItemRarity* const> orderRarities) {
        catalogue.Init();
        CheckRarities();
        CheckSpecialItems();
        CheckHouse();
        for (const ItemRarity* rarity : orderRarities)
            CheckOrderRarity(rarity);
        return problems;
    }

private:
    void Problem(const std::string& message) {
        // The source goes in front so that a log line tells which catalogue it is about.
        problems.push_back(source + ": " + message);
        Engine::Log::Error(problems.back());
    }

    void CheckRarities() {
        const std::pair<const char*, const ItemRarity*> rarities[] = {
            {"common", catalogue.Common()},
            {"rare", catalogue.Rare()},
            {"epic", catalogue.Epic()},
            {"special", catalogue.Special()}};
        // An unset rarity is reported once here; the later checks that look for an item of that
        // rarity then skip it.
        for (const auto& [field, rarity] : rarities)
            if (!rarity) Problem("the " + std::string(field) + " rarity is not set");
    }

    void CheckSpecialItems() {
        const std::pair<const char*, Item*> specials[] = {
            {"itemCoinGemsFab", catalogue.ItemCoinGemsFab()},
            {"itemWrenchFab", catalogue.ItemWrenchFab()},
            {"itemBombFab", catalogue.ItemBombFab()}};
        for (const auto& [field, item] : specials) {
            if (!item) continue; // the catalogue reported it when it was built
            const std::string where = "special item " + Quoted(item->Id().Id());
            if (!item->GetComponent<NoBuildItem>()) Problem(where + " is not marked NoBuildItem");
            if (item->Rarity() != catalogue.Special())
                Problem(where + " does not have the special rarity");
            // PartsOf does two jobs in this line: it counts the parts and enters their ids for the
            // duplicate check, so it must run even for an item that already failed above.
            if (PartsOf(*item, where).size() != 1) Problem(where + " must have exactly one part");
        }
    }

    void CheckHouse() {
        House* house = catalogue.HouseFab();
        if (!house) {
            Problem("no house template");
            // Without a house there are no rooms to walk, but Run still goes on to the order
            // rarities.
            return;
        }
        if (house->Rooms().empty()) Problem("the house has no rooms");
        // One map serves all the rooms, since an item id must be unique across the whole house and
        // not just within its room.
        std::map<std::string, std::string> roomOfItem;
        for (const Engine::Ref<Room>& room : house->Rooms())
            CheckRoom(*room, roomOfItem);
        CheckGroupsAreOwnedOnce(*house);
    }

    // A group's title is the id of its room orders, so two rooms must not share a
    // group or a title.
    void CheckGroupsAreOwnedOnce(House& house) {
        std::map<std::string, std::string> roomOfTitle;
        for (const Engine::Ref<Room>& room : house.Rooms()) {
            if (!room->Group()) continue;
            // `emplace` leaves an existing entry alone, so `owner` still names the first room with
            // this title. Two rooms sharing one group also share its title, so this single test
            // covers both cases.
            const auto [owner, isNew] =
                roomOfTitle.emplace(room->Group()->Title(), room->Id().Id());
            if (!isNew)
                Problem("room " + Quoted(room->Id().Id()) + " has the room group titled " +
                        Quoted(room->Group()->Title()) + " of room " + Quoted(owner->second) +
                        "; room orders would mix them");
        }
    }

    void CheckRoom(Room& room, std::map<std::string, std::string>& roomOfItem) {
        const std::string where = "room " + Quoted(room.Id().Id());
        if (!room.Group()) Problem(where + " has no room group");
        if (room.Items().empty()) Problem(where + " has no items");
        for (const Engine::Ref<Item>& item : room.Items()) {
            // An id repeated inside one room is caught as well; the message then names the same
            // room twice.
            const auto [listed, isNew] = roomOfItem.emplace(item->Id().Id(), room.Id().Id());
            if (!isNew)
                Problem(where + ": item id " + Quoted(item->Id().Id()) +
                        " is already used in room " + Quoted(listed->second));
            // A repeated item is still checked in full, so listing one item in two rooms also
            // reports each of its parts as already used.
            CheckHouseItem(*item, where);
        }
        // A room needs at least one common and one rare item; a missing epic one is not a problem
        // here.
        CheckRoomHasRarity(room, catalogue.Common(), "common", where);
        CheckRoomHasRarity(room, catalogue.Rare(), "rare", where);
    }

    void CheckHouseItem(Item& item, const std::string& room) {
        const std::string where = room + ": item " + Quoted(item.Id().Id());
        if (!item.Rarity()) Problem(where + " has no rarity");
        if (item.GetComponent<NoBuildItem>())
            Problem(where + " is marked NoBuildItem but house items are built");
        if (PartsOf(item, where).empty()) Problem(where + " has no parts");
    }

    void CheckRoomHasRarity(Room& room, const ItemRarity* rarity, const char* name,
                            const std::string& where) {
        if (!rarity) return;
        for (const Engine::Ref<Item>& item : room.Items())
            if (item->Rarity() == rarity) return;
        Problem(where + " has no " + name + " item");
    }

    void CheckOrderRarity(const ItemRarity* rarity) {
        if (!rarity) return;
        // One item anywhere in the house is enough, unlike the check for each room above.
        for (const Engine::Ref<Item>& item : catalogue.HouseItems())
            if (item->Rarity() == rarity) return;
        Problem("orders draw items of rarity " + Quoted(rarity->Title()) +
                " but no house item has it");
    }

    // Every part of the item, inactive ones included, with each id proved unique across
    // the catalogue as it is met.
    std::vector<ItemPart*> PartsOf(Item& item, const std::string& where) {
        std::vector<ItemPart*> parts = item.gameObject()->GetComponentsInChildren<ItemPart>(true);
        for (const ItemPart* part : parts) {
            // If a lamp and then a table hold a part "leg", the entry stays with the lamp, and the
            // problem is reported for the table and names the lamp.
            const auto [owner, isNew] = itemOfPart.emplace(part->Id(), item.Id().Id());
            if (!isNew)
                Problem(where + ": part id " + Quoted(part->Id()) + " is already a part of item " +
                        Quoted(owner->second));
        }
        return parts;
    }

    // Held by reference: the catalogue must outlive the check, and Init runs on the caller's own
    // object.
    ItemDB& catalogue;
    std::string source;
    // Part id to the id of the item that first had it, filled by PartsOf for special and house
    // items alike.
    std::map<std::string, std::string> itemOfPart;
    std::vector<std::string> problems;
};

} // namespace

std::vector<std::string> CheckItemCatalogue(ItemDB& catalogue, const std::string& source,
                                            std::span<const ItemRarity* const> orderRarities) {
    // A fresh checker for each call starts with empty maps, so ids from an earlier catalogue can't
    // count as duplicates.
    return CatalogueCheck(catalogue, source).Run(orderRarities);
}

std::vector<std::string> CheckItemCatalogue(Engine::AssetDatabase& assets,
                                            const std::string& path) {
    ItemDB* catalogue = assets.Get<ItemDB>(path);
    if (!catalogue) {
        // There is no checker yet to collect this problem, so it is logged and returned here in
        // the same "source: message" form.
        const std::string problem = path + ": not an item catalogue";
        Engine::Log::Error(problem);
        return {problem};
    }
    // The special rarity is left out, so a house without special items passes. An unset rarity
    // stays in the list as null, which CheckOrderRarity skips.
    const ItemRarity* orderRarities[] = {catalogue->Common(), catalogue->Rare(), catalogue->Epic()};
    return CheckItemCatalogue(*catalogue, path, orderRarities);
}

} // namespace Zarel
