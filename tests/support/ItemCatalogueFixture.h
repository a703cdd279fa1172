/*
 * Builds small item catalogues from JSON template nodes, so that a test decides which rooms,
 * items, rarities and parts exist. The node functions nest: a house takes rooms, a room takes
 * items, an item takes part names. ItemCatalogueTest registers rarities and room groups when
 * constructed; MakeCatalogue then registers the prefabs and a record that refers to all of them by
 * "@" path, and loads that record as a catalogue. Initialising it with the fixture's save is a
 * separate step, done by StandardCatalogue and otherwise left to the test. The functions at the
 * end turn ids and items into strings for comparison.
 */
#pragma once

#include "catalogue/ItemDB.h"
#include "data/ItemGroupDefinition.h"
#include "data/ItemRarity.h"
#include "items/Item.h"
#include "save/SaveGameModel.h"
#include "support/EngineTest.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Testing {

using Json = Engine::Json;

// Template nodes for small catalogues made in tests. Rarities are named by their asset
// ("common", "rare", "epic", "special"), room groups by theirs ("Living", "Kitchen", "Attic").
inline Json PartNode(const std::string& name, bool active = true) {
    // Pairs led by a string make nlohmann build an object from the outer braces. Json::array
    // states that the component list is an array, whatever its elements look like.
    return {
        {"name", name}, {"active", active}, {"components", Json::array({{{"type", "ItemPart"}}})}};
}

// The rarity becomes an asset reference: "rare" gives "@data/test/rarity/rare", so it has to be
// one of the names that the fixture's constructor registers.
inline Json ItemNode(const std::string& name, const std::string& rarity,
                     const std::vector<std::string>& partNames, bool noBuild = false) {
    Json components = Json::array({{{"type", "Item"}, {"rarity", "@data/test/rarity/" + rarity}}});
    if (noBuild) components.push_back({{"type", "NoBuildItem"}});
    // Starts as an empty array because a default Json is null: an item without parts then still
    // has "children": [].
    Json children = Json::array();
    for (const std::string& part : partNames)
        children.push_back(PartNode(part));
    return {{"name", name}, {"components", components}, {"children", children}};
}

inline Json RoomNode(const std::string& name, const std::string& group,
                     const std::vector<Json>& items, int itemsToOpenOverride = 0) {
    // The override is written even when it is 0, whereas an empty group name leaves the "group"
    // key out, which makes a room without a group reference.
    Json room = {{"type", "Room"}, {"itemsToOpenOverride", itemsToOpenOverride}};
    if (!group.empty()) room["group"] = "@data/test/group/" + group;
    return {{"name", name}, {"components", Json::array({room})}, {"children", items}};
}

inline Json HouseNode(const std::vector<Json>& rooms) {
    return {
        {"name", "House"}, {"components", Json::array({{{"type", "House"}}})}, {"children", rooms}};
}

// Living: Sofa (common, 3 parts), Lamp (rare), Clock (epic); Kitchen: Fridge (common),
// Kettle (rare); Attic: Chest (common).
inline Json StandardHouse() {
    // Six items with eleven parts in all: three common, two rare, one epic and none special. Each
    // room has the same name as its group, and none overrides its number of items to open.
    return HouseNode(
        {RoomNode("Living", "Living",
                  {ItemNode("Sofa", "common", {"SofaSeat", "SofaBack", "SofaArm"}),
                   ItemNode("Lamp", "rare", {"LampBase", "LampShade"}),
                   ItemNode("Clock", "epic", {"ClockFace"})}),
         RoomNode("Kitchen", "Kitchen",
                  {ItemNode("Fridge", "common", {"FridgeBody", "FridgeDoor"}),
                   ItemNode("Kettle", "rare", {"KettleBody"})}),
         RoomNode("Attic", "Attic", {ItemNode("Chest", "common", {"ChestBox", "ChestLid"})})});
}

// A fresh engine with the test rarities and room groups registered, able to make
// catalogues from template nodes.
class ItemCatalogueTest : public Test::EngineTest {
protected:
    // The base class has already handed the asset database to the runtime when this runs. The
    // paths are registered without the "@" that references to them carry.
    ItemCatalogueTest() {
        for (const char* rarity : {"common", "rare", "epic", "special"})
            assets.AddRaw(std::string("data/test/rarity/") + rarity,
                          {{"type", "ItemRarity"}, {"title", rarity}});
        for (const char* group : {"Living", "Kitchen", "Attic"})
            assets.AddRaw(std::string("data/test/group/") + group,
                          {{"type", "ItemGroupDefinition"}, {"title", group}});
    }

    // The catalogue over `house` and the three special items, not yet initialised.
    Zarel::ItemDB* MakeCatalogue(const Json& house, const std::string& name = "ItemDB",
                                 const Json& bomb = ItemNode("Bomb", "special", {"BombPart"},
                                                             true)) {
        // The house is stored under the catalogue's name, so two catalogues in one test can have
        // different houses: "Small" gives "prefabs/test/SmallHouse" and "data/test/Small". The
        // paths of the three special items don't contain the name and are the same in each call.
        assets.AddRaw("prefabs/test/" + name + "House", house);
        assets.AddRaw("prefabs/test/CoinGems",
                      ItemNode("CoinGems", "special", {"CoinGemsPart"}, true));
        assets.AddRaw("prefabs/test/Wrench", ItemNode("Wrench", "special", {"WrenchPart"}, true));
        assets.AddRaw("prefabs/test/Bomb", bomb);
        assets.AddRaw("data/test/" + name, {{"type", "ItemDB"},
                                            {"house", "@prefabs/test/" + name + "House"},
                                            {"common", "@data/test/rarity/common"},
                                            {"rare", "@data/test/rarity/rare"},
                                            {"epic", "@data/test/rarity/epic"},
                                            {"special", "@data/test/rarity/special"},
                                            {"itemCoinGemsFab", "@prefabs/test/CoinGems"},
                                            {"itemWrenchFab", "@prefabs/test/Wrench"},
                                            {"itemBombFab", "@prefabs/test/Bomb"}});
        return assets.Get<Zarel::ItemDB>("data/test/" + name);
    }

    Zarel::ItemDB& StandardCatalogue() {
        Zarel::ItemDB* catalogue = MakeCatalogue(StandardHouse());
        // Init receives the save as it stands now, so rooms and items that a test adds with
        // OpenRooms or Own before this call are already in it.
        catalogue->Init(save);
        return *catalogue;
    }

    Zarel::ItemRarity* Rarity(const std::string& name) {
        return assets.Get<Zarel::ItemRarity>("data/test/rarity/" + name);
    }
    Zarel::ItemGroupDefinition* Group(const std::string& name) {
        return assets.Get<Zarel::ItemGroupDefinition>("data/test/group/" + name);
    }

    void OpenRooms(const std::vector<std::string>& rooms) {
        for (const std::string& room : rooms)
            save.AddRoom(Zarel::RoomId(room));
    }
    void Own(const std::vector<std::string>& items) {
        for (const std::string& item : items)
            save.AddItem(Zarel::ItemId(item), true);
    }

    // The one save behind OpenRooms, Own and StandardCatalogue; a test that calls MakeCatalogue
    // itself can pass it to Init.
    Zarel::SaveGameModel save;
};

// The braces pick the vector's iterator-range constructor, which makes one string from each id.
// Order and duplicates stay as they are in the list.
inline std::vector<std::string> Texts(const std::vector<Zarel::ItemId>& ids) {
    return {ids.begin(), ids.end()};
}
inline std::vector<std::string> Texts(const std::vector<Zarel::RoomId>& ids) {
    return {ids.begin(), ids.end()};
}
// Each pointer is dereferenced for its id, so the list must not hold null.
inline std::vector<std::string> Names(const std::vector<Zarel::Item*>& items) {
    std::vector<std::string> names;
    for (const Zarel::Item* item : items)
        names.push_back(item->Id());
    return names;
}

} // namespace Testing
