/*
 * Checks which orders the manager offers after a given number of completed orders, and how a room
 * order is filled in. The offer tests write the count, open rooms and owned items into a save,
 * start the game and compare the kinds of order in sequence. The cycle arithmetic is also tested
 * directly through two static functions, which allows counts no save needs to hold. The last test
 * follows one room order across two computations of the offer.
 */
#include "orders/OrderManager.h"

#include "data/ItemGroupDefinition.h"
#include "orders/OrderData.h"
#include "support/CaseName.h"
#include "support/LevelScene.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

struct OfferCase {
    const char* name;
    // Written to the save as the order count; it decides the place in the cycle.
    int completed;
    std::vector<std::string> openRooms;
    std::vector<std::string> owned;
    // The offer by kind, a room order as "Room".
    std::vector<std::string> expected;
};

// Every common and rare item of the living room.
const std::vector<std::string> LivingRoomCommonAndRare = {"Sofa", "Bookshelf", "CoffeeTable",
                                                          "FloorLamp", "PottedPlant"};

class OrderOfferTest : public Test::LevelScene, public ::testing::WithParamInterface<OfferCase> {};

// A room order's id is the name of its room, so it is reduced to "Room" to keep the expected lists
// independent of which room was picked.
std::string Kind(const Zarel::OrderData& order) {
    return order.roomGroup ? std::string("Room") : order.id;
}

TEST_P(OrderOfferTest, OffersTheOrdersOfItsPlaceInTheCycle) {
    const OfferCase& c = GetParam();
    Zarel::SaveData110 record;
    record.reviewed = true;
    record.orderCount = c.completed;
    record.openRooms = c.openRooms;
    record.items = c.owned;
    // Before level 10 no other room opens by itself.
    WriteSave(5, {"Mailer"}, record);
    StartGame();
    auto* manager = assets.Get<Zarel::OrderManager>("data/catalogue/OrderManager");
    std::vector<std::string> kinds;
    for (const Zarel::OrderData* order : manager->GetOrders())
        kinds.push_back(Kind(*order));
    EXPECT_EQ(kinds, c.expected);
}

// Counts 1 and 2 come before the cycle, which then repeats every four orders from 3 on. A place
// that wants more room orders than there are rooms with something left to own is filled up with
// rare or epic ones: at 5 a single room gives one room order and a rare one, and at 6 with the
// living room's items owned both epic and rare appear.
INSTANTIATE_TEST_SUITE_P(
    Cycle, OrderOfferTest,
    ::testing::Values(
        OfferCase{"FirstOrderOnlyFree", 1, {"LivingRoom"}, {}, {"Free"}},
        OfferCase{"SecondAddsRare", 2, {"LivingRoom"}, {}, {"Free", "Rare"}},
        OfferCase{"ThreeRoomAndRare", 3, {"LivingRoom"}, {}, {"Rare", "Room", "Free"}},
        OfferCase{"FourRareAndEpic", 4, {"LivingRoom"}, {}, {"Epic", "Rare", "Free"}},
        OfferCase{"FiveOneRoomThenRare", 5, {"LivingRoom"}, {}, {"Rare", "Room", "Free"}},
        OfferCase{"FiveTwoRooms", 5, {"LivingRoom", "Kitchen"}, {}, {"Room", "Room", "Free"}},
        OfferCase{"SixRoomAndEpic", 6, {"LivingRoom"}, {}, {"Epic", "Room", "Free"}},
        OfferCase{"SevenLikeThree", 7, {"LivingRoom", "Kitchen"}, {}, {"Rare", "Room", "Free"}},
        OfferCase{"NoRoomLeftFallsBack",
                  6,
                  {"LivingRoom"},
                  LivingRoomCommonAndRare,
                  {"Epic", "Rare", "Free"}},
        OfferCase{
            "AtTheBoundOfTheSave", Zarel::CountMax, {"LivingRoom"}, {}, {"Epic", "Rare", "Free"}}),
    Testing::CaseName());

// The room count and the completing order for every place of the cycle, including
// counts whose distance from 2 does not fit an int.
TEST(OrderCycleTest, RoomCountAndCompletingOrderFollowTheRemainderOfTheCount) {
    struct Row {
        int completed;
        int rooms;
        int roomOrders;
        bool epic;
    };
    // The place is (completed - 2) % 4: 3 gives 1, 4 gives 2, 5 gives 3 and 6 gives 0. C++ keeps
    // the sign of the dividend, so 0 gives -2, which matches none of the special places and is
    // treated like 1. INT_MIN - 2 does not fit an int, so the subtraction needs a wider type.
    for (const Row& row :
         {Row{3, 5, 1, false}, Row{4, 5, 0, false}, Row{5, 5, 2, false}, Row{5, 1, 1, false},
          Row{5, 0, 0, false}, Row{6, 5, 1, true}, Row{6, 0, 0, true}, Row{0, 3, 1, false},
          Row{INT_MIN, 3, 1, false}, Row{INT_MAX, 3, 1, false}}) {
        EXPECT_EQ(Zarel::OrderManager::RoomOrderCount(row.completed, row.rooms), row.roomOrders)
            << row.completed << " completed, " << row.rooms << " rooms";
        EXPECT_EQ(Zarel::OrderManager::TwoOrderOfferTakesEpic(row.completed), row.epic)
            << row.completed;
    }
}

class RoomOrderTest : public Test::LevelScene {};

TEST_F(RoomOrderTest, TakesItsNamesFromTheRoomGroupAndStaysTheSameOrder) {
    Zarel::SaveData110 record;
    record.reviewed = true;
    record.orderCount = 3;
    record.openRooms = {"LivingRoom", "Kitchen"};
    // With the living room's items owned, the kitchen is the open room that still has something to
    // offer.
    record.items = LivingRoomCommonAndRare;
    WriteSave(12, {"Mailer"}, record);
    StartGame();
    auto* manager = assets.Get<Zarel::OrderManager>("data/catalogue/OrderManager");
    // Not owned here. The manager has to keep the object alive and in place, because it is read
    // again after the second GetOrders call.
    const Zarel::OrderData* room = nullptr;
    for (const Zarel::OrderData* order : manager->GetOrders())
        if (order->roomGroup && order->roomGroup->Title() == "Kitchen") room = order;
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->id, "Kitchen");
    EXPECT_EQ(room->title, "Kitchen pack");
    EXPECT_EQ(room->description, "3 boxes for Kitchen");
    EXPECT_EQ(room->GetPrice(), 300);
    EXPECT_NE(room->handler, nullptr);
    // A button holding the order keeps a valid one when the offer is computed again.
    manager->GetOrders();
    EXPECT_EQ(room->title, "Kitchen pack");
}

} // namespace
