/*
 * Exercises the model of build slots and house that VirtualMeta derives from a save. FromSave
 * writes a save record, starts the game on it and hands back the model; the tests then add parts
 * or whole items and read the result from Build() and House(). Part order decides the outcome: the
 * next missing part extends or finishes an item, while another part opens a new slot.
 */
#include "building/VirtualBuild.h"

#include "support/LevelScene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;
using Zarel::ItemId;
using Zarel::SlotData;
using Zarel::VirtualBuildArea;
using Zarel::VirtualBuildSlot;
using Zarel::VirtualMeta;

// The model over the shipped catalogue: Bookshelf has three parts, Sofa five, the
// wrench one.
class VirtualBuildTest : public Test::LevelScene {
protected:
    // A position in the vector is a build slot index, and std::nullopt leaves that slot empty. The
    // save is written before StartGame because the model is taken from the running game's Save().
    VirtualMeta FromSave(std::vector<std::optional<SlotData>> slots,
                         std::vector<std::string> owned = {}) {
        Zarel::SaveData110 record;
        record.buildSlots = std::move(slots);
        record.items = std::move(owned);
        WriteSave(2, {"Mailer"}, record);
        StartGame();
        return VirtualMeta::CreateInstanceFromSave(Save());
    }
};

TEST_F(VirtualBuildTest, ThePartASlotMissesNextFinishesItsItemIntoTheHouse) {
    VirtualMeta meta = FromSave(
        {SlotData(ItemId("Sofa"), {0}), std::nullopt, SlotData(ItemId("Bookshelf"), {0, 1})});
    // Bookshelf holds parts 0 and 1 of three, so 2 is next and also the last: adding it below
    // clears slot 2.
    EXPECT_EQ(meta.Build().GetPartNextPartIndex(ItemId("Bookshelf")), 2);
    EXPECT_EQ(meta.Build().GetPartNextPartIndex(ItemId("FloorLamp")), 0)
        << "an item not in the build starts at 0";
    meta.AddPartToBuild(ItemId("Bookshelf"), 2);
    EXPECT_TRUE(meta.House().HasItem(ItemId("Bookshelf")));
    EXPECT_TRUE(meta.Build().Slot(2).IsEmpty());
    EXPECT_THAT(meta.Build().GetAllItems(), ElementsAre(ItemId("Sofa")));
}

TEST_F(VirtualBuildTest, APartThatIsNotNextStartsAnotherCopyOfItsItem) {
    VirtualMeta meta = FromSave({SlotData(ItemId("Sofa"), {0, 1})});
    meta.AddPartToBuild(ItemId("Sofa"), 0);
    EXPECT_THAT(meta.Build().GetAllItems(), ElementsAre(ItemId("Sofa"), ItemId("Sofa")));
    EXPECT_THAT(meta.Build().Slot(0).partsFound, ElementsAre(0, 1));
}

TEST_F(VirtualBuildTest, SixItemsFillTheModelWhateverTheGameHasOpen) {
    VirtualMeta meta = FromSave({SlotData(ItemId("Sofa"), {0}), SlotData(ItemId("Bookshelf"), {0}),
                                 SlotData(ItemId("FloorLamp"), {0})});
    // Three saved items and these three make six, the model's capacity, though the save reports
    // three open slots.
    for (const char* item : {"CoffeeTable", "Aquarium", "Television"})
        EXPECT_TRUE(meta.Build().Add(ItemId(item)));
    EXPECT_TRUE(meta.Build().HasItemsInAllSlots());
    EXPECT_EQ(Save().BuildSlotsOpen(), 3);

    VirtualBuildSlot added;
    EXPECT_FALSE(meta.Build().Add(ItemId("PottedPlant"), added));
    EXPECT_EQ(added.item, ItemId("PottedPlant")) << "returned though not stored";
    // With six slots taken, a part that does not finish its item finds no place and is dropped,
    // while the one-part wrench needs no slot.
    meta.AddPartToBuild(ItemId("PottedPlant"), 0);
    EXPECT_FALSE(meta.House().HasItem(ItemId("PottedPlant")));
    meta.AddPartToBuild(ItemId("Wrench"), 0);
    EXPECT_TRUE(meta.House().HasItem(ItemId("Wrench"))) << "a one-part item is finished at once";
    EXPECT_EQ(meta.Build().SlotsUsed(), 6);
}

TEST_F(VirtualBuildTest, TheModelNeverChangesTheSave) {
    VirtualMeta meta = FromSave({SlotData(ItemId("Bookshelf"), {0, 1})}, {"Sofa"});
    EXPECT_TRUE(meta.AllItems().contains(ItemId("Sofa")));
    EXPECT_TRUE(meta.AllItems().contains(ItemId("Bookshelf")));
    meta.AddPartToBuild(ItemId("Bookshelf"), 2);
    std::optional<SlotData> saved;
    // A model that shared its data with the save would show here as a changed slot 0 or an extra
    // owned item.
    Save().TryGetSlotData(0, saved);
    EXPECT_THAT(saved->parts, ElementsAre(0, 1));
    EXPECT_THAT(Save().GetOwnedItems(), ElementsAre(ItemId("Sofa")));
}

} // namespace
