/*
 * Exercises the in-memory save record and its rules without any file: how amounts are limited, how
 * build slots and the backlog behave, and which analytics events each change sends. The fixture
 * joins a default record to an analytics adapter and a memory-only SDK, so a test changes the
 * model and then reads its getters, the raw record, the money notices or the recorded events.
 * Tests at the upper bounds build their own model from a prepared record and pass no adapter, as
 * they look at values alone.
 */
#include "save/SaveGameModel.h"

#include "monetisation/ZarelAnalyticsNubo.h"
#include "platform/log/Log.h"
#include "platform/sdk/Sdk.h"
#include "support/IdTexts.h"

#include <climits>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Zarel {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using Testing::Texts;

const ItemId Sofa("Sofa");
const RoomId Living("Room_Living");
const RoomId Garage("Room_Garage");

// A model reporting to a fresh memory-only SDK, as the game's would to the real one.
class SaveGameModelTest : public ::testing::Test {
protected:
    SaveGameModelTest() {
        // Records each balance the model announces, in order, so a test can check the notices as
        // well as the final value.
        model.moneyChangedEvent.AddListener([this](int money) { moneyNotices.push_back(money); });
    }

    // Leaves out level events and keeps the order in which the names were sent.
    std::vector<std::string> DesignEvents() const {
        std::vector<std::string> names;
        for (const Engine::AnalyticsEvent& event : sdk.analytics.Events())
            if (event.kind == Engine::AnalyticsEventKind::Design) names.push_back(event.name);
        return names;
    }

    Engine::Sdk sdk;
    // Has to be in place before the model reports anything, as the events are expected in this
    // SDK. Hence the order of these members.
    Engine::Sdk::Scope scope{sdk};
    SaveGameModel model{SaveData110{}, std::make_unique<ZarelAnalyticsNubo>()};
    std::vector<int> moneyNotices;
};

TEST_F(SaveGameModelTest, TokensAreCappedAtTheMaximum) {
    // Three times 2 would be 6, but the count stops at 3. Spending -2 then takes 2 and leaves 1,
    // and spending 5 from 1 leaves 0.
    for (int i = 0; i < 3; ++i)
        model.AddTokens(2);
    EXPECT_EQ(model.Tokens(), 3);
    model.SpendTokens(-2);
    EXPECT_EQ(model.Tokens(), 1);
    model.SpendTokens(5);
    EXPECT_EQ(model.Tokens(), 0);
    model.AddTokens(1);
    model.SpendAllTokens();
    EXPECT_EQ(model.Tokens(), 0);
}

TEST_F(SaveGameModelTest, SpendingMoreThanTheBalanceLeavesZeroAndNotifiesIt) {
    model.AddMoney(300);
    model.SpendMoney(500);
    EXPECT_EQ(model.Money(), 0);
    // The second notice is the balance after the limit, 0, and not -200 or the 500 asked for.
    EXPECT_THAT(moneyNotices, ElementsAre(300, 0));
}

TEST_F(SaveGameModelTest, AmountsCountByTheirMagnitude) {
    model.AddMoney(-50);
    EXPECT_EQ(model.Money(), 50);
    model.SpendMoney(-20);
    EXPECT_EQ(model.Money(), 30);
}

TEST_F(SaveGameModelTest, ExtremeAmountsNeitherOverflowNorGoNegative) {
    // INT_MIN has no positive counterpart in an int, so simply negating it would overflow. Its
    // magnitude must still count as a very large amount and fill the balance.
    model.AddMoney(INT_MIN);
    EXPECT_EQ(model.Money(), MoneyMax);
    // Adds to a balance that is already full, where a plain int sum could overflow before it was
    // limited.
    model.AddMoney(INT_MAX);
    EXPECT_EQ(model.Money(), MoneyMax);
    model.SpendMoney(INT_MIN);
    EXPECT_EQ(model.Money(), 0);
    model.AddTokens(INT_MIN);
    EXPECT_EQ(model.Tokens(), SaveGameModel::TokensMax);
}

TEST_F(SaveGameModelTest, WrenchesCountOneAtATimeAndNeverGoNegative) {
    EXPECT_FALSE(model.HasReceivedFirstWrench());
    model.AddWrench(1);
    EXPECT_EQ(model.Wrenches(), 1);
    EXPECT_TRUE(model.HasReceivedFirstWrench());
    model.SpendWrench();
    model.SpendWrench();
    EXPECT_EQ(model.Wrenches(), 0);
    // Stays true after the last wrench is spent, so it can't be worked out from the current count.
    EXPECT_TRUE(model.HasReceivedFirstWrench());
}

TEST_F(SaveGameModelTest, SavingASlotBeyondTheEndAddsEmptyEntries) {
    // The list is empty at first, so saving at index 4 makes it five long, with 0 to 3 present but
    // without a value.
    model.SaveSlot(4, SlotData(Sofa, {0}));
    ASSERT_THAT(model.Data().buildSlots, SizeIs(5));
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(model.Data().buildSlots[static_cast<std::size_t>(i)].has_value());
    EXPECT_THAT(Texts(model.GetRawItemsInBuildArea()), ElementsAre("", "", "", "", "Sofa"));

    std::optional<SlotData> slot;
    // The result tells whether the index lies in the list, not whether the slot is filled: slot 2
    // gives true with no value, while 5 and -1 give false.
    EXPECT_TRUE(model.TryGetSlotData(2, slot));
    EXPECT_FALSE(slot.has_value());
    EXPECT_TRUE(model.TryGetSlotData(4, slot));
    EXPECT_EQ(slot, SlotData(Sofa, {0}));
    EXPECT_EQ(slot->GetItemId(), Sofa);
    EXPECT_FALSE(model.TryGetSlotData(5, slot));
    EXPECT_FALSE(model.TryGetSlotData(-1, slot));
}

TEST_F(SaveGameModelTest, SlotIndexOutsideTheAreaIsRefusedWithAnError) {
    Engine::LogCapture log;
    model.SaveSlot(-1, SlotData(Sofa, {}));
    // Since saving past the end lengthens the list, an index this large would ask for two billion
    // entries if it were not refused.
    model.SaveSlot(2000000000, SlotData(Sofa, {}));
    EXPECT_THAT(model.Data().buildSlots, IsEmpty());
    EXPECT_THAT(log.Errors(), SizeIs(2));
}

TEST_F(SaveGameModelTest, BuildSlotsAreFoundByItem) {
    model.SaveSlot(0, SlotData(ItemId("Lamp"), {1}));
    model.SaveSlot(1, SlotData(Sofa, {0}));
    // Index 2 is skipped and becomes an empty entry. GetBuildSlot returns the match with the
    // lowest index, here 1, while GetAllBuildSlots returns both in index order.
    model.SaveSlot(3, SlotData(Sofa, {0, 1}));
    EXPECT_EQ(model.GetBuildSlot(Sofa), SlotData(Sofa, {0}));
    EXPECT_EQ(model.GetBuildSlot(ItemId("Chair")), std::nullopt);
    EXPECT_THAT(model.GetAllBuildSlots(Sofa),
                ElementsAre(SlotData(Sofa, {0}), SlotData(Sofa, {0, 1})));
    // Emptying a slot keeps its place, so the second Sofa stays at index 3 and doesn't move up.
    model.SaveSlot(1, std::nullopt);
    EXPECT_THAT(Texts(model.GetRawItemsInBuildArea()), ElementsAre("Lamp", "", "", "Sofa"));
}

TEST_F(SaveGameModelTest, BacklogIsFirstInFirstOut) {
    EXPECT_TRUE(model.BacklogIsEmpty());
    EXPECT_FALSE(model.DequeueFromBacklog());
    model.EnqueuePartToBacklog({BoxId("BoxA"), "Part1"});
    model.EnqueuePartToBacklog({BoxId(), "Part2"});
    model.EnqueuePartToBacklog({BoxId("BoxC"), "Part3"});
    EXPECT_THAT(model.GetBacklog(), SizeIs(3));

    PuzzleDefSave puzzle;
    EXPECT_TRUE(model.TryDequeuePartFromBacklog(puzzle));
    EXPECT_EQ(puzzle, PuzzleDefSave(BoxId("BoxA"), "Part1"));
    EXPECT_EQ(puzzle.GetBoxId(), BoxId("BoxA"));
    // The entry with the empty box id is removed even though the call returns false. The next
    // dequeue therefore takes BoxC, and the backlog is empty after it.
    EXPECT_FALSE(model.TryDequeuePartFromBacklog(puzzle))
        << "an empty box id makes an empty puzzle";
    EXPECT_TRUE(model.DequeueFromBacklog());
    EXPECT_FALSE(model.TryDequeuePartFromBacklog(puzzle));
    // A failed call on an empty backlog also resets the output, so no earlier puzzle is left in
    // it.
    EXPECT_EQ(puzzle, PuzzleDefSave{});
}

TEST_F(SaveGameModelTest, FirstRoomTracksTheRoomEventWithTwoDigits) {
    model.AddRoom(Living);
    // A room that is already open is neither stored nor reported again, so Garage gets number 02.
    model.AddRoom(Living);
    model.AddRoom(Garage);
    EXPECT_THAT(Texts(model.GetOpenRooms()), ElementsAre("Room_Living", "Room_Garage"));
    EXPECT_THAT(DesignEvents(), ElementsAre("House:RoomOpen_01", "House:RoomOpen_02"));
    EXPECT_TRUE(model.IsRoomOpen(Garage));

    // Leaves the given room as the only open one and reports it, with the numbering back at 01.
    model.ClearOpenRooms(Living);
    EXPECT_THAT(Texts(model.GetOpenRooms()), ElementsAre("Room_Living"));
    EXPECT_EQ(DesignEvents().back(), "House:RoomOpen_01");
}

TEST_F(SaveGameModelTest, ItemEventNumbersHaveAtLeastThreeDigits) {
    for (int i = 1; i <= 1000; ++i)
        model.AddItem(ItemId("Item" + std::to_string(i)), true);
    // An item already owned sends no event, which keeps the total at 1000.
    model.AddItem(ItemId("Item3"), true);
    const std::vector<std::string> events = DesignEvents();
    ASSERT_THAT(events, SizeIs(1000));
    EXPECT_EQ(events[2], "House:ItemComplete_003");
    EXPECT_EQ(events[99], "House:ItemComplete_100");
    // Three digits are a minimum width: 3 is padded to 003, while 1000 keeps all four digits.
    EXPECT_EQ(events[999], "House:ItemComplete_1000");
    EXPECT_EQ(sdk.analytics.Events().back().value, 0.0f);
}

TEST_F(SaveGameModelTest, NewItemsAreKeptOnlyWhenItemsDoNotGoToTheHouse) {
    model.AddItem(ItemId("Chair"), true);
    EXPECT_EQ(model.NewItemsCount(), 0);
    model.AddItem(ItemId("Table"), false);
    // An empty id is still kept: it appears among the new items and counts towards OwnedItemCount,
    // but GetOwnedItems leaves it out. That is why the count is 3 while the list has two entries.
    model.AddItem(ItemId(), false);
    EXPECT_THAT(Texts(model.GetNewItems()), ElementsAre("Table", ""));
    EXPECT_THAT(Texts(model.GetOwnedItems()), ElementsAre("Chair", "Table"));
    EXPECT_EQ(model.OwnedItemCount(), 3);
    EXPECT_TRUE(model.HasItemsInHouse());
    model.ClearNewItems();
    EXPECT_THAT(model.GetNewItems(), IsEmpty());
    // Clearing the new items ends only the wait for the reveal; the item remains owned.
    EXPECT_TRUE(model.HasItemInHouse(ItemId("Table")));
    EXPECT_FALSE(model.HasItemInHouse(ItemId("Lamp")));
}

TEST_F(SaveGameModelTest, RoomDecorationsAreStoredOncePerRoom) {
    // For a room without a record the getter makes one up, with decoration 0 open and current, and
    // leaves the save unchanged.
    const RoomDecorationSaveData fresh = model.GetRoomDecorationData(Living);
    EXPECT_EQ(fresh.room, Living);
    EXPECT_THAT(fresh.open, ElementsAre(0));
    EXPECT_EQ(fresh.current, 0);
    EXPECT_THAT(model.Data().roomDecorations, IsEmpty()) << "a fresh record is not stored";

    // Making a decoration current also opens it, so the list becomes 0, 2. Opening 1 then gives 0,
    // 2, 1, in order of opening and not sorted, and opening 2 again adds nothing.
    model.SetCurrentRoomDecoration(Living, 2);
    model.AddOpenRoomDecoration(Living, 1);
    model.AddOpenRoomDecoration(Living, 2);
    ASSERT_THAT(model.Data().roomDecorations, SizeIs(1));
    const RoomDecorationSaveData stored = model.GetRoomDecorationData(Living);
    EXPECT_THAT(stored.open, ElementsAre(0, 2, 1));
    EXPECT_EQ(stored.current, 2);

    model.SetCurrentRoomDecoration(RoomId(), 1);
    EXPECT_THAT(model.Data().roomDecorations, SizeIs(1))
        << "a record without a room is never stored";
}

TEST_F(SaveGameModelTest, ChallengeNeverPlayedIsUnknown) {
    EXPECT_EQ(model.GetTimeChallengeState(0), ChallengeState::Unknown);
    model.TimeChallengeFailed(0);
    EXPECT_EQ(model.GetTimeChallengeState(0), ChallengeState::Failed);
    // A later success replaces the stored failure.
    model.TimeChallengeCompleted(0);
    EXPECT_EQ(model.GetTimeChallengeState(0), ChallengeState::Completed);

    SaveData110 odd;
    // Challenge 3 with the stored number 4, which matches no known state and must read as Unknown
    // instead of being cast blindly.
    odd.timeChallenges = {{3, 4}};
    EXPECT_EQ(SaveGameModel(odd).GetTimeChallengeState(3), ChallengeState::Unknown);
}

TEST_F(SaveGameModelTest, OrdersAndArchetypesAreCounted) {
    model.OrderCompleted("free");
    model.OrderCompleted("free");
    model.OrderCompleted("rare");
    model.PuzzleSolved(ArchetypeId("Small"));
    EXPECT_EQ(model.GetOrderTypeCount("free"), 2);
    EXPECT_EQ(model.GetOrderTypeCount("epic"), 0);
    // The total runs over all order types: two free and one rare make 3.
    EXPECT_EQ(model.OrderCount(), 3);
    EXPECT_EQ(model.GetBoxedSolvedByArchetype(ArchetypeId("Small")), 1);
    EXPECT_EQ(model.GetBoxedSolvedByArchetype(ArchetypeId("Long")), 0);
}

TEST_F(SaveGameModelTest, LevelDoneReportsTheLevelThenAdvances) {
    model.OnLevelStarted();
    model.OnLevelDone();
    EXPECT_EQ(model.Level(), 2);
    const auto& events = sdk.analytics.Events();
    ASSERT_THAT(events, SizeIs(2));
    EXPECT_EQ(events[0].kind, Engine::AnalyticsEventKind::LevelStarted);
    EXPECT_EQ(events[1].kind, Engine::AnalyticsEventKind::LevelCompleted);
    // The event carries the level just finished, 1, although the model has already moved on to 2.
    EXPECT_EQ(events[1].level, 1);
}

// What the model writes at its bounds reads back without mending.
TEST(SaveGameModelAtTheBounds, CountersStopAtTheBoundsTheSaveHoldsThemTo) {
    SaveData110 record;
    // Starts both counters at their limit, so one more step would pass it.
    record.wrenches = record.orderCount = CountMax;
    SaveGameModel model{record, nullptr};
    model.AddWrench(1);
    model.OrderCompleted("Free");
    model.AddMoney(INT_MAX);
    EXPECT_EQ(model.Wrenches(), CountMax);
    EXPECT_EQ(model.OrderCount(), CountMax);
    Engine::ReadProblems problems;
    // Converts the record to JSON and back. A value beyond what the reader accepts would show up
    // as a reported problem or a changed field.
    EXPECT_EQ(SaveData110::FromJson(model.Data().ToJson(), "record", problems), model.Data());
    EXPECT_THAT(problems, IsEmpty());
}

TEST(SaveGameModelAtTheBounds, PastTheLastLevelEachLevelIsPlayedAsTheLast) {
    SaveData110 record;
    // One below the limit: the first call reaches LevelMax and the second stays there, yet both
    // count as levels done in this run.
    record.level = LevelMax - 1;
    SaveGameModel model{record, nullptr};
    model.OnLevelDone();
    model.OnLevelDone();
    EXPECT_EQ(model.Level(), LevelMax);
    EXPECT_EQ(model.LevelsDoneThisRun(), 2);
}

TEST_F(SaveGameModelTest, SettingsAreStored) {
    model.SetSound(false);
    model.SetHaptic(false);
    model.OnGameRated();
    model.OpenBuildSlot();
    EXPECT_FALSE(model.Sound());
    EXPECT_FALSE(model.Haptic());
    EXPECT_TRUE(model.HasReviewed());
    // A new record starts with three open slots.
    EXPECT_EQ(model.BuildSlotsOpen(), 4);
}

TEST(SaveGameModelWithoutAdapter, ReportsNothing) {
    Engine::Sdk sdk;
    Engine::Sdk::Scope scope(sdk);
    // Has no adapter. The SDK is in scope all the same, so the empty event list is due to the
    // model and not to a missing receiver.
    SaveGameModel model;
    model.OnLevelStarted();
    model.AddRoom(Living);
    EXPECT_THAT(sdk.analytics.Events(), IsEmpty());
}

} // namespace
} // namespace Zarel
