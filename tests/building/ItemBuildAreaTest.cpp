/*
 * Checks what the build area does with saved and newly freed parts: a pending part is placed at
 * the start, a finished item moves to the owned items, and a flying part finds its slot by a fixed
 * order. The tests write a save, start the game and mostly read the result back from the running
 * save. The last one follows the area as it slides out of view and back.
 */
#include "building/ItemBuildArea.h"

#include "catalogue/ItemDB.h"
#include "items/Item.h"
#include "items/ItemPart.h"
#include "platform/assets/ObjectTree.h"
#include "support/LevelScene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using Zarel::ItemId;
using Zarel::SlotData;

// The build area of the game scene over a save the test writes.
class ItemBuildAreaTest : public Test::LevelScene {
protected:
    // Used both before StartGame, to look up part ids for the save, and after it, so it
    // initialises the catalogue only if that has not happened yet.
    Zarel::ItemDB& Catalogue() {
        auto* db = assets.Get<Zarel::ItemDB>("data/catalogue/ItemDB");
        if (!db->IsInitialised()) db->Init();
        return *db;
    }
    std::vector<std::string> PartsOf(const char* item) {
        return Catalogue().GetPartsList(ItemId(item));
    }
    std::vector<int> AllIndicesOf(const char* item) {
        std::vector<int> all;
        for (int i = 0; i < static_cast<int>(PartsOf(item).size()); ++i)
            all.push_back(i);
        return all;
    }
    std::optional<SlotData> Slot(int index) {
        std::optional<SlotData> data;
        Save().TryGetSlotData(index, data);
        return data;
    }
    Zarel::ItemBuildArea& Area() { return *TheLevel().BuildArea(); }
};

TEST_F(ItemBuildAreaTest, APartFreedJustBeforeTheGameStoppedIsPlacedAtTheNextStart) {
    Zarel::SaveData110 record;
    // Part 1 is pending and the slot holds part 0, so the start alone must merge them into 0 and
    // 1; the test steps no frames itself.
    record.freePart = PartsOf("Sofa").at(1);
    record.buildSlots = {SlotData(ItemId("Sofa"), {0})};
    WriteSave(2, {"Mailer"}, record);
    StartGame();
    EXPECT_EQ(Save().GetFreePart(), "");
    ASSERT_TRUE(Slot(0).has_value());
    EXPECT_THAT(Slot(0)->parts, ElementsAre(0, 1));
}

TEST_F(ItemBuildAreaTest, ACompleteItemLeftInItsSlotJoinsTheOwnedItemsAtTheNextStart) {
    Zarel::SaveData110 record;
    // Two copies of the same item, one complete and one with a single part, show that completeness
    // is judged per slot and not per item.
    record.buildSlots = {SlotData(ItemId("Sofa"), AllIndicesOf("Sofa")),
                         SlotData(ItemId("Sofa"), {0})};
    WriteSave(2, {"Mailer"}, record);
    StartGame();
    EXPECT_THAT(Save().GetOwnedItems(), Contains(ItemId("Sofa")));
    EXPECT_EQ(Slot(0)->itemId, "");
    EXPECT_THAT(Slot(1)->parts, ElementsAre(0)) << "an item still being built stays";
}

TEST_F(ItemBuildAreaTest,
       AFreedPartGoesToTheSlotBuildingItsItemThenToTheFirstEmptyOneAndIsReportedPlaced) {
    Zarel::SaveData110 record;
    // Slot 1 already has part 0 of the sofa. A second part 0 therefore cannot go there and takes
    // the empty slot 0.
    record.buildSlots = {std::nullopt, SlotData(ItemId("Sofa"), {0})};
    WriteSave(2, {"Mailer"}, record);
    StartGame();
    Zarel::ItemPart* fab = Catalogue().GetItemPart(PartsOf("Sofa").at(0));
    ASSERT_NE(fab, nullptr);
    const Engine::Ref<Zarel::ItemPart> again = Engine::Instantiate(*fab);
    Area().PlacePart(again.Get(), 0);
    StepSeconds(1);
    EXPECT_EQ(State().Value(), Zarel::GameState::PartPlaced);
    EXPECT_EQ(Slot(0)->itemId, "Sofa") << "a second copy of a part starts a new copy of its item";
    EXPECT_FALSE(again) << "the flown part is used up";

    // Part 1 is missing from both sofas now, and the lower slot gets it: slot 0 ends with 0 and 1,
    // while slot 1 keeps only 0.
    Area().PlacePart(Engine::Instantiate(*Catalogue().GetItemPart(PartsOf("Sofa").at(1))), 0);
    StepSeconds(1);
    EXPECT_THAT(Slot(0)->parts, ElementsAre(0, 1));
    EXPECT_THAT(Slot(1)->parts, ElementsAre(0));
}

TEST_F(ItemBuildAreaTest, TheAreaIsOnOnlyExactlyAtItsPlace) {
    WriteSave(2, {"Mailer"});
    StartGame();
    EXPECT_TRUE(Area().IsOn());
    Area().TweenOff();
    // The wait lets the slide finish; after it the area is not just out of place but switched off
    // as an object.
    StepSeconds(0.4f);
    EXPECT_FALSE(Area().IsOn());
    EXPECT_FALSE(Area().gameObject()->ActiveSelf());
    Area().TweenOn();
    // Checked before any frame is stepped: the object is switched on at once, and IsOn is expected
    // only after the slide has ended.
    EXPECT_TRUE(Area().gameObject()->ActiveSelf());
    StepSeconds(0.4f);
    EXPECT_TRUE(Area().IsOn());
}

} // namespace
