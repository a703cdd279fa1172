#include "orders/OrderHandlerFree.h"

#include "building/VirtualBuild.h"
#include "catalogue/ItemDB.h"
#include "items/Item.h"
#include "orders/OrderData.h"
#include "support/LevelScene.h"

#include <gtest/gtest.h>

namespace {

using Zarel::ItemId;
using Zarel::SlotData;

// Now and then a common part gives way to coins and gems; the box stays.
bool IsCoinGems(const Zarel::Item& item) {
    return &item == Zarel::ItemDB::Game()->ItemCoinGemsFab();
}

// The free order after its start parts, over a full build area of three open slots.
class OrderHandlerFreeTest : public Test::LevelScene, public ::testing::WithParamInterface<int> {
protected:
    void StartOnLevel(int level,
                      std::vector<std::optional<SlotData>> slots = {
                          SlotData(ItemId("Sofa"), {0, 1}), SlotData(ItemId("Bookshelf"), {0}),
                          SlotData(ItemId("FloorLamp"), {0})}) {
        Zarel::SaveData110 record;
        record.orderTypeCount = {{"Free", 50}};
        record.buildSlots = std::move(slots);
        WriteSave(level, {"Mailer"}, record);
        StartGame();
    }
    std::vector<Zarel::PuzzleDefinition> FreeOrderPuzzles() {
        auto* order = assets.Get<Zarel::OrderData>("data/orders/FreeOrder");
        return assets.Get<Zarel::OrderHandlerFree>("data/orders/OrderHandlerFree")
            ->Create(*order, 3);
    }
};

// Played forward on the build area, every chosen part is the next one its item lacks:
// an item being built continues in order, a new item starts with its first part.
TEST_P(OrderHandlerFreeTest, ChoosesForEveryItemThePartItsBuildMissesNext) {
    StartOnLevel(GetParam());
    const std::vector<Zarel::PuzzleDefinition> puzzles = FreeOrderPuzzles();
    ASSERT_EQ(puzzles.size(), 3u);
    Zarel::VirtualMeta meta = Zarel::VirtualMeta::CreateInstanceFromSave(Save());
    for (const Zarel::PuzzleDefinition& puzzle : puzzles) {
        Zarel::Item* item = nullptr;
        ASSERT_TRUE(Zarel::ItemDB::Game()->TryGetItemFromPartId(puzzle.partId, item))
            << puzzle.partId;
        if (IsCoinGems(*item)) continue;
        EXPECT_EQ(item->GetPartIndex(puzzle.partId), meta.Build().GetPartNextPartIndex(item->Id()))
            << puzzle.partId;
        meta.AddPartToBuild(item->Id(), item->GetPartIndex(puzzle.partId));
    }
}

// More items than open slots: the order only continues them.
TEST_P(OrderHandlerFreeTest, StartsNoNewItemWhileMoreItemsAreBuiltThanSlotsAreOpen) {
    std::vector<std::optional<SlotData>> slots;
    for (const char* item : {"Sofa", "Bookshelf", "FloorLamp", "CoffeeTable"})
        slots.emplace_back(SlotData(ItemId(item), {0}));
    StartOnLevel(GetParam(), slots);
    for (const Zarel::PuzzleDefinition& puzzle : FreeOrderPuzzles()) {
        Zarel::Item* item = nullptr;
        ASSERT_TRUE(Zarel::ItemDB::Game()->TryGetItemFromPartId(puzzle.partId, item))
            << puzzle.partId;
        if (IsCoinGems(*item)) continue;
        EXPECT_TRUE(Save().GetBuildSlot(item->Id()).has_value())
            << puzzle.partId << " starts a new item";
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, OrderHandlerFreeTest, ::testing::Values(4, 9, 17, 33, 64));

} // namespace
