/*
 * Checks the item catalogue ItemDB against small houses made from JSON and a save model. Init
 * collects the special items and then the house's items room by room, and the lookups by item,
 * part, room and rarity answer from that result. Queries about open rooms and owned items also
 * read the save, so tests prepare it with OpenRooms and Own. MakeCatalogue leaves Init to the
 * test, while StandardCatalogue has already run it on the shared save.
 */
#include "catalogue/ItemDB.h"

#include "data/ItemGroupDefinition.h"
#include "data/ItemRarity.h"
#include "items/Item.h"
#include "items/ItemPart.h"
#include "platform/random/Random.h"
#include "save/SaveGameManager.h"
#include "support/CaseName.h"
#include "support/ItemCatalogueFixture.h"

#include <algorithm>
#include <set>

namespace {

using Testing::HouseNode;
using Testing::ItemNode;
using Testing::Names;
using Testing::PartNode;
using Testing::RoomNode;
using Testing::Texts;
using Zarel::ItemId;
using Zarel::RoomId;
using Strings = std::vector<std::string>;

class ItemDBTest : public Testing::ItemCatalogueTest {};

// The game passes its save game manager where these tests pass a model.
static_assert(Zarel::Progress<Zarel::SaveGameManager>);
static_assert(Zarel::Progress<Zarel::SaveGameModel>);

TEST_F(ItemDBTest, InitListsTheSpecialItemsFirstThenTheHouseInRoomOrder) {
    Zarel::ItemDB& db = StandardCatalogue();
    EXPECT_EQ(Texts(db.GetAllItemIds()), (Strings{"CoinGems", "Wrench", "Bomb", "Sofa", "Lamp",
                                                  "Clock", "Fridge", "Kettle", "Chest"}));
    Strings house;
    for (const auto& item : db.HouseItems())
        house.push_back(item->Id());
    EXPECT_EQ(house, (Strings{"Sofa", "Lamp", "Clock", "Fridge", "Kettle", "Chest"}));
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(ItemDBTest, InitGivesHouseItemsTheirRoomGroupAndSpecialItemsNone) {
    Zarel::ItemDB& db = StandardCatalogue();
    Zarel::Item* item = nullptr;
    ASSERT_TRUE(db.TryGetItemFab(ItemId("Kettle"), item));
    EXPECT_EQ(item->RoomGroup(), Group("Kitchen"));
    ASSERT_TRUE(db.TryGetItemFab(ItemId("Bomb"), item));
    EXPECT_EQ(item->RoomGroup(), nullptr);
    EXPECT_EQ(item->Count(), 1);
    // item still points at the Bomb before this call, so the null check after it proves that a
    // failed lookup clears the output.
    EXPECT_FALSE(db.TryGetItemFab(ItemId("Piano"), item));
    EXPECT_EQ(item, nullptr);
}

TEST_F(ItemDBTest, InitOpensTheFirstRoomOnce) {
    // StandardCatalogue has opened Living through its own Init, so a second call must not add the
    // room to the save again.
    StandardCatalogue().Init(save);
    EXPECT_EQ(Texts(save.GetOpenRooms()), Strings{"Living"});
}

TEST_F(ItemDBTest, APartIdListedByTwoItemsBelongsToTheFirstInAllItemsOrder) {
    // The Chest lists the wrench's part and the Fridge lists the sofa's seat: the special
    // item comes first in the catalogue, and the Sofa's room comes before the Fridge's.
    Zarel::ItemDB* db = MakeCatalogue(HouseNode({
        RoomNode(
            "Living", "Living",
            {ItemNode("Sofa", "common", {"SofaSeat"}), ItemNode("Lamp", "rare", {"LampBase"})}),
        RoomNode("Kitchen", "Kitchen",
                 {ItemNode("Fridge", "common", {"FridgeBody", "SofaSeat"}),
                  ItemNode("Chest", "rare", {"WrenchPart"})}),
    }));
    db->Init(save);
    Zarel::Item* owner = nullptr;
    ASSERT_TRUE(db->TryGetItemFromPartId("WrenchPart", owner));
    EXPECT_EQ(owner->Id(), ItemId("Wrench"));
    ASSERT_TRUE(db->TryGetItemFromPartId("SofaSeat", owner));
    EXPECT_EQ(owner->Id(), ItemId("Sofa"));
    // Walking up from the part template must reach the same owner; otherwise the part lookup and
    // the owner lookup could disagree on which SofaSeat counts.
    EXPECT_EQ(db->GetItemPart("SofaSeat")->GetComponentInParent<Zarel::Item>(), owner)
        << "the part template is the first item's";
    EXPECT_EQ(db->GetPartsList(ItemId("Fridge")), (Strings{"FridgeBody", "SofaSeat"}))
        << "each item still lists it";
}

TEST_F(ItemDBTest, AnItemIdInTwoRoomsIsLoggedAndTheFirstRoomKeepsIt) {
    Zarel::ItemDB* db = MakeCatalogue(HouseNode({
        RoomNode("Living", "Living", {ItemNode("Sofa", "common", {"SofaSeat"})}),
        RoomNode("Kitchen", "Kitchen",
                 {ItemNode("Sofa", "common", {"SofaSeat2"}), ItemNode("Fridge", "rare", {"Door"})}),
    }));
    db->Init(save);
    // The duplicate is skipped rather than merged: Kitchen loses its Sofa and keeps Fridge, and
    // the error names both rooms.
    EXPECT_TRUE(log.Contains("item catalogue ItemDB: item \"Sofa\" of room \"Kitchen\" is already "
                             "listed by room \"Living\""));
    EXPECT_EQ(Texts(db->GetItemIdsInRooms(std::vector{RoomId("Kitchen")})), Strings{"Fridge"});
    EXPECT_EQ(Texts(db->GetItemIdsInRooms(std::vector{RoomId("Living")})), Strings{"Sofa"});
    // Three special items, the Living Sofa and the Fridge make five.
    EXPECT_EQ(db->GetAllItemIds().size(), 5u) << "the rest of the catalogue is intact";
}

TEST_F(ItemDBTest, AMissingHouseOrSpecialItemIsLoggedAndTheRestStillWorks) {
    // Bare names a bomb but no house and no other special item. Init logs the gaps and goes on,
    // and without a house there is no first room to open.
    assets.AddRaw("data/test/Bare", {{"type", "ItemDB"}, {"itemBombFab", "@prefabs/test/Bomb"}});
    assets.AddRaw("prefabs/test/Bomb", ItemNode("Bomb", "special", {"BombPart"}, true));
    Zarel::ItemDB* db = assets.Get<Zarel::ItemDB>("data/test/Bare");
    db->Init(save);
    EXPECT_TRUE(log.Contains("item catalogue Bare: no house template"));
    EXPECT_TRUE(log.Contains("item catalogue Bare: itemCoinGemsFab is not set"));
    EXPECT_EQ(Texts(db->GetAllItemIds()), Strings{"Bomb"});
    EXPECT_TRUE(save.GetOpenRooms().empty());
    EXPECT_TRUE(db->GetActiveRooms(save).empty());
}

TEST_F(ItemDBTest, ActiveRoomsAreOpenRoomsWithAnItemNotOwnedInHouseOrder) {
    Zarel::ItemDB& db = StandardCatalogue();
    OpenRooms({"Kitchen"}); // after Living, which Init opened
    EXPECT_EQ(Texts(db.GetActiveRooms(save)), (Strings{"Living", "Kitchen"}));
    // Owning both Kitchen items takes Kitchen off the active list though it stays open; owning the
    // three Living items then leaves no active room.
    Own({"Fridge", "Kettle"});
    EXPECT_EQ(Texts(db.GetActiveRooms(save)), Strings{"Living"});
    Own({"Sofa", "Lamp", "Clock"});
    EXPECT_TRUE(db.GetActiveRooms(save).empty()) << "every item of every open room is owned";
    EXPECT_EQ(Texts(db.GetOpenRooms(save)), (Strings{"Living", "Kitchen"}))
        << "callers fall back to these";
}

TEST_F(ItemDBTest, ActiveRoomsFollowTheHouseButCommonAndRareOnesFollowTheSave) {
    Zarel::ItemDB& db = *MakeCatalogue(Testing::StandardHouse());
    // The rooms are opened before Init so that the save lists Kitchen ahead of Living; with
    // StandardCatalogue, Init would have put Living first. Garage is in the save but not in the
    // house, to show that both queries drop it.
    OpenRooms({"Kitchen", "Living", "Garage"});
    db.Init(save);
    EXPECT_EQ(Texts(db.GetActiveRooms(save)), (Strings{"Living", "Kitchen"}));
    EXPECT_EQ(Texts(db.GetActiveRoomsOnlyCommonAndRare(save)), (Strings{"Kitchen", "Living"}))
        << "the save's order, and no room the catalogue does not know";
    // Sofa and Lamp are Living's common and rare items. The epic Clock keeps Living active in the
    // general list, but the common and rare list does not count it and drops the room.
    Own({"Sofa", "Lamp"});
    EXPECT_EQ(Texts(db.GetActiveRooms(save)), (Strings{"Living", "Kitchen"}))
        << "the epic Clock is still missing";
    EXPECT_EQ(Texts(db.GetActiveRoomsOnlyCommonAndRare(save)), Strings{"Kitchen"});
}

TEST_F(ItemDBTest, SelectionsKeepHouseOrderWhateverTheOrderAsked) {
    Zarel::ItemDB& db = StandardCatalogue();
    // Attic is asked for before Living, yet its Chest comes last, because the given rooms act as a
    // filter on the house order.
    const std::vector<RoomId> rooms{RoomId("Attic"), RoomId("Living")};
    EXPECT_EQ(Names(db.GetItemsInRooms(rooms)), (Strings{"Sofa", "Lamp", "Clock", "Chest"}));
    EXPECT_EQ(Texts(db.GetItemIds(rooms, Rarity("common"))), (Strings{"Sofa", "Chest"}));
    EXPECT_EQ(Names(db.GetItemsInRoom(Group("Kitchen"))), (Strings{"Fridge", "Kettle"}));
    EXPECT_EQ(Texts(db.GetItemsByRarity(Rarity("special"))),
              (Strings{"CoinGems", "Wrench", "Bomb"}));
    EXPECT_EQ(Texts(db.GetItemsByRarity(Rarity("rare"))), (Strings{"Lamp", "Kettle"}));
}

TEST_F(ItemDBTest, ItemsOfActiveAndOpenRoomsIncludeOwnedOnes) {
    Zarel::ItemDB& db = StandardCatalogue();
    OpenRooms({"Kitchen"});
    // With both Kitchen items owned, Kitchen is open but not active, while Living stays active for
    // Lamp and Clock. Sofa still appears in the active list, since it is the room that is tested
    // for missing items, not the item.
    Own({"Fridge", "Kettle", "Sofa"});
    EXPECT_EQ(Texts(db.GetAllItemsInActiveRooms(save)), (Strings{"Sofa", "Lamp", "Clock"}));
    EXPECT_EQ(Texts(db.GetAllItemsInActiveRooms(save, Rarity("common"))), Strings{"Sofa"});
    EXPECT_EQ(Texts(db.GetAllItemsInOpenRooms(save)),
              (Strings{"Sofa", "Lamp", "Clock", "Fridge", "Kettle"}));
    EXPECT_EQ(Texts(db.GetAllItemsInOpenRooms(save, Rarity("rare"))), (Strings{"Lamp", "Kettle"}));
    // The order here is the one in which the items were owned, not house order, which would put
    // Sofa first.
    EXPECT_EQ(Texts(db.GetAllOwnedItems(save)), (Strings{"Fridge", "Kettle", "Sofa"}));
}

struct WrapCase {
    const char* name;
    const char* item;
    // May be negative or beyond the number of parts; the lookup wraps it into range.
    int index;
    const char* expected; // empty: no part
};

class ItemDBWrapTest : public ItemDBTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(ItemDBWrapTest, GetItemPartWrapsItsIndex) {
    Zarel::ItemDB* db = MakeCatalogue(Testing::StandardHouse());
    db->Init(); // asked through the index form, which needs no save
    const WrapCase& row = GetParam();
    const Zarel::ItemPart* part = db->GetItemPart(ItemId(row.item), row.index);
    EXPECT_EQ(part ? part->Id() : std::string(), row.expected);
}

// Sofa has three parts with SofaArm at index 2: 5 leaves 2 after division by 3, 3 leaves 0, and -1
// counts back to 2. In C++ -1 % 3 is -1, so a plain remainder would not do. The one-part Wrench
// maps 4 to 0.
INSTANTIATE_TEST_SUITE_P(Cases, ItemDBWrapTest,
                         ::testing::Values(WrapCase{"First", "Sofa", 0, "SofaSeat"},
                                           WrapCase{"FiveOfThreeIsTwo", "Sofa", 5, "SofaArm"},
                                           WrapCase{"ExactlyTheCount", "Sofa", 3, "SofaSeat"},
                                           WrapCase{"NegativeCountsFromTheEnd", "Sofa", -1,
                                                    "SofaArm"},
                                           WrapCase{"SpecialItem", "Wrench", 4, "WrenchPart"},
                                           WrapCase{"UnknownItem", "Piano", 0, ""}),
                         Testing::CaseName());

TEST_F(ItemDBTest, GetItemPartByIndexBuildsTheCatalogueWhenStartUpHasNot) {
    Zarel::ItemDB* db = MakeCatalogue(Testing::StandardHouse());
    ASSERT_FALSE(db->IsInitialised());
    // The index form builds the catalogue itself when Init has not been called, so callers may ask
    // before start-up has done so.
    const Zarel::ItemPart* part = db->GetItemPart(ItemId("Lamp"), 1);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->Id(), "LampShade");
    EXPECT_TRUE(db->IsInitialised());
}

TEST_F(ItemDBTest, AnItemWithoutPartsHasNoPartAtAnyIndex) {
    Zarel::ItemDB* db =
        MakeCatalogue(HouseNode({RoomNode("Living", "Living", {ItemNode("Rug", "common", {})})}));
    db->Init(save);
    // An index cannot be wrapped into a list of zero parts, since an integer remainder by zero is
    // undefined, so this case has to be answered without wrapping.
    EXPECT_EQ(db->GetItemPart(ItemId("Rug"), 0), nullptr);
    EXPECT_TRUE(db->GetPartsList(ItemId("Rug")).empty());
}

struct ActionCase {
    const char* name;
    const char* item;
    Zarel::ItemDB::ItemAction expected;
};

class ItemDBActionTest : public ItemDBTest, public ::testing::WithParamInterface<ActionCase> {};

TEST_P(ItemDBActionTest, CompleteItemActionCollectsOnlyWhatTheOpenRoomsLack) {
    Zarel::ItemDB& db = StandardCatalogue(); // Living is open
    OpenRooms({"Kitchen"});
    Own({"Lamp"});
    // Collect needs two conditions together: the item's room is open and the save does not own the
    // item. Failing either one means Sell.
    EXPECT_EQ(db.CompleteItemAction(ItemId(GetParam().item), save), GetParam().expected);
}

using Action = Zarel::ItemDB::ItemAction;
// Kettle shows that a later open room counts as much as the first. Lamp fails on ownership, Chest
// on its closed room, the special items on belonging to no room, and Piano on being unknown.
INSTANTIATE_TEST_SUITE_P(Cases, ItemDBActionTest,
                         ::testing::Values(ActionCase{"MissingInOpenRoom", "Sofa", Action::Collect},
                                           ActionCase{"MissingInSecondOpenRoom", "Kettle",
                                                      Action::Collect},
                                           ActionCase{"AlreadyInTheHouse", "Lamp", Action::Sell},
                                           ActionCase{"RoomNotOpen", "Chest", Action::Sell},
                                           ActionCase{"CoinGems", "CoinGems", Action::Sell},
                                           ActionCase{"Wrench", "Wrench", Action::Sell},
                                           ActionCase{"Bomb", "Bomb", Action::Sell},
                                           ActionCase{"NotInTheCatalogue", "Piano", Action::Sell}),
                         Testing::CaseName());

TEST_F(ItemDBTest, PartLookupsAnswerFalseAndNoneForUnknownIds) {
    Zarel::ItemDB& db = StandardCatalogue();
    Zarel::ItemPart* part = nullptr;
    EXPECT_FALSE(db.TryGetItemPart("", part));
    EXPECT_FALSE(db.TryGetItemPart("Nope", part));
    EXPECT_EQ(db.GetItemPart("Nope"), nullptr);
    EXPECT_TRUE(db.GetPartsList(ItemId("Nope")).empty());
    Zarel::Item* item = nullptr;
    EXPECT_FALSE(db.TryGetItemFromPartId("Nope", item));

    ASSERT_TRUE(db.TryGetItemPart("KettleBody", part));
    Zarel::ItemRarity* rarity = nullptr;
    ASSERT_TRUE(db.TryGetRarity(*part, rarity));
    EXPECT_EQ(rarity, Rarity("rare"));
    ASSERT_TRUE(db.TryGetItemFabFromPart(*part, item));
    EXPECT_EQ(item->Id(), ItemId("Kettle"));
}

TEST_F(ItemDBTest, TheRarityOfAPartOutsideTheCatalogueIsNone) {
    Zarel::ItemDB& db = StandardCatalogue();
    Engine::GameObject* loose = Make("Loose");
    Zarel::ItemPart* part = loose->AddComponent<Zarel::ItemPart>();
    // Starts as a real rarity so that the checks below can tell a cleared output from one left
    // untouched.
    Zarel::ItemRarity* rarity = Rarity("common");
    EXPECT_FALSE(db.TryGetRarity(*part, rarity));
    EXPECT_EQ(rarity, nullptr);
}

TEST_F(ItemDBTest, PartListsIncludeInactivePartsAndHousePartsLeaveOutSpecials) {
    Testing::Json sofa = ItemNode("Sofa", "common", {"SofaSeat"});
    // The false argument makes the part inactive. It must still be listed and found, or a part
    // hidden in its template would drop out of the catalogue.
    sofa["children"].push_back(PartNode("SofaSpare", false));
    Zarel::ItemDB* db = MakeCatalogue(
        HouseNode({RoomNode("Living", "Living", {sofa, ItemNode("Lamp", "rare", {"LampBase"})})}));
    db->Init(save);
    EXPECT_EQ(db->GetPartsList(ItemId("Sofa")), (Strings{"SofaSeat", "SofaSpare"}));
    EXPECT_EQ(db->GetAllHousePartIds(), (Strings{"SofaSeat", "SofaSpare", "LampBase"}));
    Zarel::ItemPart* spare = nullptr;
    EXPECT_TRUE(db->TryGetItemPart("SofaSpare", spare));
}

TEST_F(ItemDBTest, RoomGroupsAreFoundByRoomId) {
    Zarel::ItemDB& db = StandardCatalogue();
    Zarel::ItemGroupDefinition* group = nullptr;
    EXPECT_TRUE(db.TryGetRoomGroup(RoomId("Attic"), group));
    EXPECT_EQ(group, Group("Attic"));
    // group still points at Attic here, so the following null check shows that a failed lookup
    // resets it.
    EXPECT_FALSE(db.TryGetRoomGroup(RoomId(""), group));
    EXPECT_EQ(group, nullptr);
    EXPECT_FALSE(db.TryGetRoomGroup(RoomId("Garage"), group));
}

TEST_F(ItemDBTest, ARoomWithoutGroupHasNoRoomGroup) {
    Zarel::ItemDB* db = MakeCatalogue(
        HouseNode({RoomNode("Cellar", "", {ItemNode("Crate", "common", {"CrateBox"})})}));
    db->Init(save);
    Zarel::ItemGroupDefinition* group = nullptr;
    // The room is in the house and yet the lookup fails, so a false answer does not prove that the
    // room is unknown.
    EXPECT_FALSE(db->TryGetRoomGroup(RoomId("Cellar"), group));
}

TEST_F(ItemDBTest, RandomPartsComeFromTheWholeCatalogueAndFollowTheSeed) {
    Zarel::ItemDB& db = StandardCatalogue();
    // GetAllHousePartIds leaves the special items out, so their three part ids are added by hand
    // to get the full range of the draw.
    const Strings all = [&] {
        Strings ids{"CoinGemsPart", "WrenchPart", "BombPart"};
        for (const std::string& id : db.GetAllHousePartIds())
            ids.push_back(id);
        return ids;
    }();
    Engine::Random::InitState(7);
    Strings drawn;
    for (int i = 0; i < 40; ++i)
        drawn.push_back(db.GetRandomItemPartId());
    for (const std::string& id : drawn)
        EXPECT_NE(std::find(all.begin(), all.end(), id), all.end()) << id;
    // More than five different ids in forty draws rules out a choice stuck on one item or on the
    // special parts, of which there are three.
    EXPECT_GT(std::set<std::string>(drawn.begin(), drawn.end()).size(), 5u);
    Engine::Random::InitState(7);
    EXPECT_EQ(db.GetRandomItemPartId(), drawn.front());
    EXPECT_NE(db.GetRandomItemPart(), nullptr);
}

TEST_F(ItemDBTest, AnEmptyCatalogueHasNoRandomPart) {
    assets.AddRaw("data/test/Empty", {{"type", "ItemDB"}});
    Zarel::ItemDB* db = assets.Get<Zarel::ItemDB>("data/test/Empty");
    db->Init();
    // With no parts to choose from, the id form answers with an empty string and the object form
    // with null, in place of drawing from an empty range.
    EXPECT_EQ(db->GetRandomItemPartId(), "");
    EXPECT_EQ(db->GetRandomItemPart(), nullptr);
}

} // namespace
