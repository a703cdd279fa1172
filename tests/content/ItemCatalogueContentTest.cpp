/*
 * Checks item catalogue content in two ways. The first half loads the shipped catalogue and tests
 * its size, layout, rarities and looks directly, besides running CheckItemCatalogue over it. The
 * second half turns to CheckItemCatalogue itself: SoundHouse gives a house that passes, a
 * BrokenCase edits its JSON, and the problems returned have to equal the expected list, order
 * included. Further tests feed the checker a broken special item, unset references and an asset of
 * the wrong type.
 */
#include "catalogue/ItemCatalogueCheck.h"
#include "data/ItemGroupDefinition.h"
#include "data/ItemRarity.h"
#include "house/House.h"
#include "house/Room.h"
#include "items/Item.h"
#include "items/ItemPart.h"
#include "items/NoBuildItem.h"
#include "platform/graphics/MeshRenderer.h"
#include "support/CaseName.h"
#include "support/ItemCatalogueFixture.h"

#include <functional>
#include <set>

namespace {

using Testing::HouseNode;
using Testing::ItemNode;
using Testing::Json;
using Testing::RoomNode;

// ---- The shipped catalogue -------------------------------------------------------

class ShippedCatalogueTest : public Test::EngineTest {
protected:
    // Init is called without a save, as these tests look at the house and its items and not at a
    // player's progress.
    Zarel::ItemDB& Catalogue() {
        Zarel::ItemDB* catalogue = assets.Get<Zarel::ItemDB>("data/catalogue/ItemDB");
        EXPECT_NE(catalogue, nullptr);
        catalogue->Init();
        return *catalogue;
    }

    static int CountOf(Zarel::Room& room, const Zarel::ItemRarity* rarity) {
        int count = 0;
        // The comparison yields 0 or 1, so adding it counts the matches. Rarities are compared by
        // pointer, so an item has to refer to the very asset the caller passes.
        for (const auto& item : room.Items())
            count += item->Rarity() == rarity;
        return count;
    }

    // The part is built from the renderer's procedural primitives, each with a material.
    static void ExpectPrimitives(const Zarel::ItemPart& part) {
        // The true argument takes in inactive children, so a hidden piece of a part is held to the
        // same rules as a visible one.
        const auto renderers =
            part.gameObject()->GetComponentsInChildren<Engine::MeshRenderer>(true);
        EXPECT_FALSE(renderers.empty()) << part.Id() << " shows nothing";
        for (const Engine::MeshRenderer* renderer : renderers) {
            // The search starts at the part's own object, so a mesh placed there would be found
            // too and has to be ruled out explicitly.
            EXPECT_NE(renderer->gameObject(), part.gameObject())
                << part.Id() << ": meshes are the part's children";
            EXPECT_NE(renderer->Descriptor().shape, Engine::MeshShape::Strip) << part.Id();
            EXPECT_NE(renderer->SharedMaterial(), nullptr) << part.Id();
        }
    }
};

TEST_F(ShippedCatalogueTest, TheCatalogueKeepsEveryAuthoringRule) {
    const std::vector<std::string> problems = Zarel::CheckItemCatalogue(assets);
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    EXPECT_TRUE(log.Errors().empty()) << ::testing::PrintToString(log.Errors());
}

// A room opens every ten levels, so eight rooms fill the house at about level 80.
TEST_F(ShippedCatalogueTest, TheHouseHoldsEnoughRoomsAndFurnitureToFillItByAboutLevelEighty) {
    Zarel::ItemDB& catalogue = Catalogue();
    const auto& rooms = catalogue.HouseFab()->Rooms();
    std::set<const Zarel::ItemGroupDefinition*> groups;
    int items = 0;
    int parts = 0;
    for (const auto& room : rooms) {
        groups.insert(room->Group());
        items += room->ItemCount();
        for (const auto& item : room->Items())
            parts += item->Count();
    }
    EXPECT_GE(rooms.size(), 8u);
    // The last room in house order stands for the end of the unlocking: at one room per ten
    // levels, the eighth room after a first one at level 0 opens at 70.
    EXPECT_GE(rooms.back()->UnlocksOnLevel(), 70);
    EXPECT_GE(groups.size(), 6u);
    EXPECT_GE(items, 60);
    EXPECT_GE(parts, 200);
}

TEST_F(ShippedCatalogueTest, FiveOrMoreRoomsStandInARowAlongTheHousesX) {
    Zarel::ItemDB& catalogue = Catalogue();
    const auto& rooms = catalogue.HouseFab()->Rooms();
    ASSERT_GE(rooms.size(), 5u);
    // Starts at 1 because each room is measured against the one before it. With a room at x = 0
    // the next has to stand beyond 6; exactly 6 fails.
    for (std::size_t i = 1; i < rooms.size(); ++i)
        EXPECT_GT(rooms[i]->transform()->LocalPosition().x,
                  rooms[i - 1]->transform()->LocalPosition().x + 6.0f)
            << rooms[i]->Id().Id() << " must not overlap the room before it";
}

TEST_F(ShippedCatalogueTest, EveryRoomOffersEachRarityAndEveryItemTwoToFiveParts) {
    Zarel::ItemDB& catalogue = Catalogue();
    for (const auto& room : catalogue.HouseFab()->Rooms()) {
        SCOPED_TRACE(room->Id().Id());
        EXPECT_GE(room->ItemCount(), 6);
        // Common items are not counted here; CheckItemCatalogue already reports a room without
        // one.
        EXPECT_GE(CountOf(*room, catalogue.Rare()), 1);
        EXPECT_GE(CountOf(*room, catalogue.Epic()), 1);
        EXPECT_GE(CountOf(*room, catalogue.Special()), 1) << "the nine-slot machine's best prize";
        EXPECT_FALSE(room->Group()->Title().empty());
        for (const auto& item : room->Items()) {
            // Inactive parts are collected as well, so they count towards the limit of five and
            // are checked for meshes.
            const auto parts = item->gameObject()->GetComponentsInChildren<Zarel::ItemPart>(true);
            EXPECT_GE(parts.size(), 2u) << item->Id().Id();
            EXPECT_LE(parts.size(), 5u) << item->Id().Id();
            for (const Zarel::ItemPart* part : parts)
                ExpectPrimitives(*part);
        }
    }
}

TEST_F(ShippedCatalogueTest, TheSpecialItemsAreSinglePartsThatAreNeverBuilt) {
    Zarel::ItemDB& catalogue = Catalogue();
    // Pairs each template with its expected id, so a swapped reference in the catalogue, say the
    // wrench where the bomb belongs, fails by name.
    const std::vector<std::pair<Zarel::Item*, const char*>> specials{
        {catalogue.ItemCoinGemsFab(), "CoinGems"},
        {catalogue.ItemWrenchFab(), "Wrench"},
        {catalogue.ItemBombFab(), "Bomb"}};
    for (const auto& [item, id] : specials) {
        ASSERT_NE(item, nullptr) << id;
        EXPECT_EQ(item->Id(), Zarel::ItemId(id));
        EXPECT_NE(item->GetComponent<Zarel::NoBuildItem>(), nullptr) << id;
        EXPECT_EQ(item->Rarity(), catalogue.Special()) << id;
        // Fatal, because the next line dereferences part 0.
        ASSERT_EQ(item->Count(), 1) << id;
        ExpectPrimitives(*catalogue.GetItemPart(item->Id(), 0));
    }
}

TEST_F(ShippedCatalogueTest, RaritiesAndRoomGroupsAreDistinctAndComplete) {
    Zarel::ItemDB& catalogue = Catalogue();
    const std::vector<std::pair<Zarel::ItemRarity*, std::string>> rarities{
        {catalogue.Common(), "Common"},
        {catalogue.Rare(), "Rare"},
        {catalogue.Epic(), "Epic"},
        {catalogue.Special(), "Special"}};
    // Colours are stored as vectors of floats because std::set needs an ordering, which
    // std::vector has. Two rarities with the same colour would leave three entries instead of
    // four.
    std::set<std::vector<float>> tagColours;
    for (const auto& [rarity, title] : rarities) {
        ASSERT_NE(rarity, nullptr) << title;
        EXPECT_EQ(rarity->Title(), title);
        EXPECT_NE(rarity->Group(), nullptr) << title << " needs a box look";
        tagColours.insert({rarity->TagBg().x, rarity->TagBg().y, rarity->TagBg().z});
    }
    EXPECT_EQ(tagColours.size(), 4u) << "a rarity is told by its colour";
    for (const auto& room : catalogue.HouseFab()->Rooms()) {
        const Zarel::ItemGroupDefinition& group = *room->Group();
        SCOPED_TRACE(group.Title());
        EXPECT_NE(group.GetTapeMaterial(), nullptr);
        EXPECT_NE(group.GetStickerMaterial(), nullptr);
        for (int sample = 0; sample < 3; ++sample)
            EXPECT_NE(group.GetDecorationSample(sample), nullptr);
        EXPECT_GT(group.GetPackPrice(), 0);
    }
}

// ---- Broken catalogues -------------------------------------------------------------

// Every rule holds: each room has common and rare items, the order rarities have items.
Json SoundHouse() {
    // Positions matter to the cases that edit this house by index: room 0 is Living with Sofa,
    // Lamp and Clock, room 1 is Kitchen with Fridge and Kettle. Clock is the single epic item, and
    // Lamp keeps a rare item in the house when Kettle is removed.
    return HouseNode({RoomNode("Living", "Living",
                               {ItemNode("Sofa", "common", {"SofaSeat", "SofaBack"}),
                                ItemNode("Lamp", "rare", {"LampBase"}),
                                ItemNode("Clock", "epic", {"ClockFace"})}),
                      RoomNode("Kitchen", "Kitchen",
                               {ItemNode("Fridge", "common", {"FridgeBody"}),
                                ItemNode("Kettle", "rare", {"KettleBody"})})});
}

// One row of the table: an edit to the sound house and the problems it must cause, written without
// the asset prefix that the test adds.
struct BrokenCase {
    const char* name;
    std::function<void(Json& house)> breakIt;
    std::vector<std::string> problems; // none: the catalogue is sound
};

class BrokenCatalogueTest : public Testing::ItemCatalogueTest,
                            public ::testing::WithParamInterface<BrokenCase> {};

// The edit goes into the JSON first, then MakeCatalogue builds from it and the checker runs with
// the three order rarities given explicitly. Comparing whole lists means that an extra problem
// fails a case as much as a missing one; the Sound row expects none.
TEST_P(BrokenCatalogueTest, EachBrokenRuleIsLoggedNamingTheAssetAndNothingCrashes) {
    Json house = SoundHouse();
    GetParam().breakIt(house);
    Zarel::ItemDB* catalogue = MakeCatalogue(house);
    const Zarel::ItemRarity* orderRarities[] = {Rarity("common"), Rarity("rare"), Rarity("epic")};
    const std::vector<std::string> problems =
        Zarel::CheckItemCatalogue(*catalogue, "data/test/ItemDB", orderRarities);
    std::vector<std::string> expected;
    for (const std::string& problem : GetParam().problems)
        expected.push_back("data/test/ItemDB: " + problem);
    EXPECT_EQ(problems, expected);
    for (const std::string& problem : expected)
        EXPECT_TRUE(log.Contains(problem)) << "logged as an error too";
}

// This helper and ItemOf return references into the caller's JSON, so assigning through them
// changes the house itself. Indices count from 0: ItemOf(h, 1, 0) is the Fridge.
Json& Room(Json& house, int index) {
    return house["children"][index];
}
Json& ItemOf(Json& house, int room, int item) {
    return Room(house, room)["children"][item];
}

// One edit can touch several rules. Erasing child 1 of Kitchen takes out the Kettle, but Lamp
// still gives orders a rare item, so one problem results. Erasing child 2 of Living takes out the
// Clock, the one epic item, and breaks the order rule. Emptying the house gives four problems: no
// rooms, and no item for any of the three order rarities.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenCatalogueTest,
    ::testing::Values(
        BrokenCase{"Sound", [](Json&) {}, {}},
        BrokenCase{"ItemIdInTwoRooms",
                   [](Json& h) { ItemOf(h, 1, 0)["name"] = "Lamp"; },
                   {"room \"Kitchen\": item id \"Lamp\" is already used in room \"Living\""}},
        BrokenCase{"PartIdOfTwoItems",
                   [](Json& h) { ItemOf(h, 1, 1)["children"][0]["name"] = "SofaBack"; },
                   {"room \"Kitchen\": item \"Kettle\": part id \"SofaBack\" is already a part of "
                    "item \"Sofa\""}},
        BrokenCase{"PartIdOfASpecialItem",
                   [](Json& h) { ItemOf(h, 0, 2)["children"][0]["name"] = "BombPart"; },
                   {"room \"Living\": item \"Clock\": part id \"BombPart\" is already a part of "
                    "item \"Bomb\""}},
        BrokenCase{"ItemWithoutParts",
                   [](Json& h) { ItemOf(h, 0, 2)["children"] = Json::array(); },
                   {"room \"Living\": item \"Clock\" has no parts"}},
        BrokenCase{"ItemWithoutRarity",
                   [](Json& h) {
                       // Vase becomes the fourth item, index 3. Taking the rarity from an existing
                       // item instead could leave the room without a common or rare item and add a
                       // second problem.
                       Room(h, 0)["children"].push_back(ItemNode("Vase", "common", {"VaseBody"}));
                       ItemOf(h, 0, 3)["components"][0].erase("rarity");
                   },
                   {"room \"Living\": item \"Vase\" has no rarity"}},
        BrokenCase{
            "HouseItemNeverBuilt",
            [](Json& h) {
                ItemOf(h, 0, 2)["components"].push_back({{"type", "NoBuildItem"}});
            },
            {"room \"Living\": item \"Clock\" is marked NoBuildItem but house items are built"}},
        BrokenCase{"RoomWithoutRareItem",
                   [](Json& h) { Room(h, 1)["children"].erase(1); },
                   {"room \"Kitchen\" has no rare item"}},
        BrokenCase{
            "RoomWithoutCommonItem",
            [](Json& h) { ItemOf(h, 1, 0)["components"][0]["rarity"] = "@data/test/rarity/rare"; },
            {"room \"Kitchen\" has no common item"}},
        BrokenCase{"OrderRarityWithoutItems",
                   [](Json& h) { Room(h, 0)["children"].erase(2); },
                   {"orders draw items of rarity \"epic\" but no house item has it"}},
        BrokenCase{"RoomWithoutGroup",
                   [](Json& h) { Room(h, 1)["components"][0].erase("group"); },
                   {"room \"Kitchen\" has no room group"}},
        BrokenCase{
            "TwoRoomsOneGroup",
            [](Json& h) { Room(h, 1)["components"][0]["group"] = "@data/test/group/Living"; },
            {"room \"Kitchen\" has the room group titled \"Living\" of room \"Living\"; room "
             "orders would mix them"}},
        BrokenCase{"HouseWithoutRooms",
                   [](Json& h) { h["children"] = Json::array(); },
                   {"the house has no rooms",
                    "orders draw items of rarity \"common\" but no house item has it",
                    "orders draw items of rarity \"rare\" but no house item has it",
                    "orders draw items of rarity \"epic\" but no house item has it"}}),
    Testing::CaseName());

class BrokenCatalogueAssetTest : public Testing::ItemCatalogueTest {};

TEST_F(BrokenCatalogueAssetTest, BrokenSpecialItemsAreReported) {
    // Passes in a bomb that breaks three rules together: it has the common rarity, two parts and
    // no NoBuildItem mark.
    Zarel::ItemDB* catalogue =
        MakeCatalogue(SoundHouse(), "ItemDB", ItemNode("Bomb", "common", {"BombPart", "BombFuse"}));
    // The empty list gives the order rule no rarities to look for, so the bomb's problems stand
    // alone.
    const std::vector<std::string> problems =
        Zarel::CheckItemCatalogue(*catalogue, "data/test/ItemDB", {});
    const std::vector<std::string> expected{
        "data/test/ItemDB: special item \"Bomb\" is not marked NoBuildItem",
        "data/test/ItemDB: special item \"Bomb\" does not have the special rarity",
        "data/test/ItemDB: special item \"Bomb\" must have exactly one part"};
    EXPECT_EQ(problems, expected);
}

TEST_F(BrokenCatalogueAssetTest, MissingReferencesAreReportedNotFollowed) {
    // Hollow sets no rarity and names a house that does not exist. The checker must report the
    // gaps without trying to walk the rooms of a null house.
    assets.AddRaw("data/test/Hollow", {{"type", "ItemDB"}, {"house", "@prefabs/test/NoSuchHouse"}});
    const std::vector<std::string> problems = Zarel::CheckItemCatalogue(assets, "data/test/Hollow");
    const std::vector<std::string> expected{"data/test/Hollow: the common rarity is not set",
                                            "data/test/Hollow: the rare rarity is not set",
                                            "data/test/Hollow: the epic rarity is not set",
                                            "data/test/Hollow: the special rarity is not set",
                                            "data/test/Hollow: no house template"};
    EXPECT_EQ(problems, expected);
    // The missing reference and the unset wrench reach the log without being in the returned list,
    // so both places are checked.
    EXPECT_TRUE(log.Contains("missing reference @prefabs/test/NoSuchHouse"));
    EXPECT_TRUE(log.Contains("item catalogue Hollow: itemWrenchFab is not set"));
}

TEST_F(BrokenCatalogueAssetTest, AnAssetThatIsNoCatalogueIsOneProblem) {
    const std::vector<std::string> problems =
        Zarel::CheckItemCatalogue(assets, "data/test/rarity/common");
    // The path leads to an existing asset of another type, so checking ends with one problem
    // instead of listing everything a catalogue would lack.
    EXPECT_EQ(problems, std::vector<std::string>{"data/test/rarity/common: not an item catalogue"});
}

} // namespace
