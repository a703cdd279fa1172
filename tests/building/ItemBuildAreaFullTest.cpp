/*
 * Plays through the choice a player gets when a freed part finds every open slot taken: sell a
 * slot's content, unlock the next slot with a video, or let the part go. The fixture starts the
 * game on a full area, frees a part the way the level does and taps the actions on screen. The
 * tests then follow the part through the running save, the game state and the file on disk, which
 * must hold the part until it is placed or given up.
 */
#include "building/BuildOverlay.h"
#include "building/BuildSlotUi.h"
#include "building/BuildSlotUiAction.h"
#include "building/ItemBuildArea.h"
#include "building/ItemBuildSlot.h"
#include "catalogue/ItemDB.h"
#include "items/ItemPart.h"
#include "platform/assets/ObjectTree.h"
#include "support/CaseName.h"
#include "support/LevelScene.h"
#include "support/TestAds.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using Zarel::BuildSlotUiAction;
using Zarel::ItemId;
using Zarel::SlotData;

// The game at level 2 with its three open slots each building another item, and a
// freed part of a fourth item on its way, as the level hands it over: pending in the
// save, the save written, then given to the area.
class ItemBuildAreaFullTest : public Test::LevelScene {
protected:
    static constexpr const char* WaitingItem = "Bookshelf";

    // Each slot holds one part of a different item, and none of them is the waiting item, so its
    // part fits nowhere.
    static Zarel::SaveData110 FullArea() {
        Zarel::SaveData110 record;
        record.buildSlots = {SlotData(ItemId("Sofa"), {0}), SlotData(ItemId("FloorLamp"), {0}),
                             SlotData(ItemId("CoffeeTable"), {0})};
        return record;
    }
    // The game starts with its videos steered by `ads`.
    void StartWithFullArea() {
        WriteSave(2, {"Mailer"}, FullArea());
        StartGame();
        ads.InstallFor(*Mode().gameObject());
    }
    std::string WaitingPartId() {
        return Zarel::ItemDB::Game()->GetPartsList(ItemId(WaitingItem)).at(0);
    }
    // Saving comes before placing, so the file already names the part when the area receives it.
    // The returned reference turns false once the part is destroyed.
    Engine::Ref<Zarel::ItemPart> FreeWaitingPart() {
        Build()->SetActiveButton(nullptr); // a box is open: the flow buttons are gone
        Save().SetFreePart(WaitingPartId());
        Save().WriteNow();
        Engine::Ref<Zarel::ItemPart> part =
            Engine::Instantiate(*Zarel::ItemDB::Game()->GetItemPart(WaitingPartId()));
        Area().PlacePart(part.Get(), 0);
        Step(2);
        return part;
    }

    Zarel::ItemBuildArea& Area() { return *TheLevel().BuildArea(); }
    Zarel::BuildOverlay& Overlay() { return *Area().Overlay(); }
    Zarel::BuildSlotUi& UiOf(int slot) {
        return *Overlay().UiOf(*Area().Slots().at(static_cast<std::size_t>(slot)));
    }
    void Tap(BuildSlotUiAction* action) {
        // A missing or hidden action fails here and skips the tap, but the assertion leaves only
        // this helper; the calling test runs on.
        ASSERT_TRUE(action && action->IsShown());
        fingers.Tap(action->GetComponent<Engine::UiRect>()->ScreenRect().Center());
        Step(2);
    }

    // What a crash at this moment would leave: the file on disk.
    Zarel::SaveData110 OnDisk() { return Zarel::SaveGameFile(folder.Path()).Load(); }
    // The part counts as kept while it is pending or once a slot has it. Index 0 matches because
    // WaitingPartId is the first entry of the item's part list. A slot entry can be empty, hence
    // the check before reading it.
    bool HoldsWaitingPart(const Zarel::SaveData110& save) {
        if (save.freePart == WaitingPartId()) return true;
        for (const std::optional<SlotData>& slot : save.buildSlots)
            if (slot && slot->itemId == WaitingItem && slot->parts.contains(0)) return true;
        return false;
    }

    ::Test::TestAds ads;
};

TEST_F(ItemBuildAreaFullTest, OffersSellOnEveryOpenSlotAndUnlockOnTheNextWhileThePartWaits) {
    StartWithFullArea();
    const Engine::Ref<Zarel::ItemPart> part = FreeWaitingPart();
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_EQ(UiOf(slot).ShownAction(), UiOf(slot).SellAction()) << "slot " << slot;
    // With three slots open, index 3 is the next one to unlock; the two behind it offer nothing
    // yet.
    EXPECT_EQ(UiOf(3).ShownAction(), UiOf(3).UnlockAction());
    EXPECT_EQ(UiOf(4).ShownAction(), nullptr);
    EXPECT_EQ(UiOf(5).ShownAction(), nullptr);
    // The video offer is reported exactly once, under a name that ends in the index of the slot.
    EXPECT_THAT(ads.suggested, ElementsAre("BuildSlot_3"));
    EXPECT_TRUE(Overlay().ShowsFullArea());
    // Five seconds without an answer must leave the part, the game state and the file as they are.
    StepSeconds(5);
    EXPECT_TRUE(part) << "nothing happens to the part until the player answers";
    EXPECT_EQ(Area().CurrentPart(), part.Get());
    EXPECT_NE(State().Value(), Zarel::GameState::PartPlaced);
    EXPECT_EQ(OnDisk().freePart, WaitingPartId());
}

// `coins` is the payment expected for a slot holding a single part.
struct SellCase {
    std::string name;
    bool sellInBuild;
    int coins;
};

class ItemBuildAreaSellTest : public ItemBuildAreaFullTest,
                              public ::testing::WithParamInterface<SellCase> {};

TEST_P(ItemBuildAreaSellTest, EmptiesTheSlotAndThePartTakesIt) {
    // Set before the game starts, so the value is in place whenever it is read.
    sdk.remoteVariables.SetOverride("B_SELL_PARTIALS", GetParam().sellInBuild);
    StartWithFullArea();
    FreeWaitingPart();
    Zarel::BuildSlotUi& slot = UiOf(1);
    Tap(slot.ShownAction());
    EXPECT_EQ(slot.ShownAction(), nullptr);
    EXPECT_EQ(OnDisk().buildSlots.at(1)->itemId, "") << "the answer is on disk at once";
    // The coins are first counted as being on their way, and the saved money stays 0 until they
    // arrive. The slot on disk, in contrast, is already empty at this point.
    EXPECT_EQ(Mode().IngamePanel()->CoinsRewarding(), GetParam().coins) << "the coins fly";
    EXPECT_EQ(Save().Money(), 0);
    StepSeconds(2.5f);
    EXPECT_EQ(Save().Money(), GetParam().coins) << "and are paid when they arrive";
    EXPECT_TRUE(Area().Slots().at(1)->HasItem(ItemId(WaitingItem)));
    EXPECT_EQ(State().Value(), Zarel::GameState::PartPlaced);
    // The area lets go of the part once it has landed, which makes room for the next one.
    EXPECT_EQ(Area().CurrentPart(), nullptr);
}

// With selling on, the slot pays 10 coins. With it off, the same tap pays nothing, but it still
// empties the slot and lets the part in.
INSTANTIATE_TEST_SUITE_P(Answers, ItemBuildAreaSellTest,
                         ::testing::Values(SellCase{"Sell", true, 10},
                                           SellCase{"DiscardWhenSellingIsOff", false, 0}),
                         Testing::CaseName());

TEST_F(ItemBuildAreaFullTest, AWatchedVideoUnlocksTheNextSlotForThePart) {
    StartWithFullArea();
    FreeWaitingPart();
    Tap(UiOf(3).UnlockAction());
    StepSeconds(1.5f);
    EXPECT_THAT(ads.shown, ElementsAre("BuildSlot_3"));
    // The count of open slots goes from 3 to 4, so the slot at index 3 is now unlocked and takes
    // the part.
    EXPECT_EQ(Save().BuildSlotsOpen(), 4);
    EXPECT_FALSE(Area().Slots().at(3)->IsLocked());
    EXPECT_TRUE(Area().Slots().at(3)->HasItem(ItemId(WaitingItem)));
    EXPECT_EQ(State().Value(), Zarel::GameState::PartPlaced);
}

// Two ways for a video to bring no reward: none is ready, so 0 are shown, or one is shown but not
// watched to the end.
struct UnlockFailureCase {
    std::string name;
    bool ready;
    bool watched;
    std::size_t videosShown;
};

class ItemBuildAreaUnlockFailureTest : public ItemBuildAreaFullTest,
                                       public ::testing::WithParamInterface<UnlockFailureCase> {};

TEST_P(ItemBuildAreaUnlockFailureTest, TheChoiceComesBackAndNoSlotOpens) {
    StartWithFullArea();
    // Both switches are set before the part is freed, so they already hold when the unlock is
    // offered.
    ads.ready = GetParam().ready;
    ads.watched = GetParam().watched;
    const Engine::Ref<Zarel::ItemPart> part = FreeWaitingPart();
    // Tap insists that the action is visible, so the unlock must be offered even when no video is
    // ready.
    Tap(UiOf(3).UnlockAction());
    StepSeconds(0.5f);
    EXPECT_EQ(ads.shown.size(), GetParam().videosShown);
    EXPECT_EQ(Save().BuildSlotsOpen(), 3);
    // The sell and unlock actions are back as before the tap, and the part still waits both in the
    // scene and on disk.
    EXPECT_EQ(UiOf(0).ShownAction(), UiOf(0).SellAction());
    EXPECT_EQ(UiOf(3).ShownAction(), UiOf(3).UnlockAction());
    EXPECT_TRUE(part);
    EXPECT_EQ(OnDisk().freePart, WaitingPartId());
}

INSTANTIATE_TEST_SUITE_P(Videos, ItemBuildAreaUnlockFailureTest,
                         ::testing::Values(UnlockFailureCase{"NoneReady", false, false, 0},
                                           UnlockFailureCase{"NotWatchedToTheEnd", true, false, 1}),
                         Testing::CaseName());

TEST_F(ItemBuildAreaFullTest, LettingThePartGoIsThePlayersAnswer) {
    StartWithFullArea();
    const Engine::Ref<Zarel::ItemPart> part = FreeWaitingPart();
    Tap(Overlay().GiveUpButton());
    EXPECT_FALSE(part);
    EXPECT_EQ(Save().GetFreePart(), "");
    // The state moves on as if the part had been placed, although no slot took it; the choice
    // closes with it.
    EXPECT_EQ(State().Value(), Zarel::GameState::PartPlaced);
    EXPECT_EQ(UiOf(0).ShownAction(), nullptr);
    EXPECT_FALSE(Overlay().ShowsFullArea());
}

// A crash leaves only the file: after the offer, right after the answer, while the
// part flies, and once it has landed, the file holds the part somewhere.
TEST_F(ItemBuildAreaFullTest, ThePartOutlivesACrashAtEveryStepOfTheChoice) {
    StartWithFullArea();
    FreeWaitingPart();
    EXPECT_TRUE(HoldsWaitingPart(OnDisk())) << "offered";
    Tap(UiOf(0).ShownAction());
    EXPECT_TRUE(HoldsWaitingPart(OnDisk())) << "answered";
    StepSeconds(0.5f);
    // Proves that the part is still in the air. Without this, a faster flight would turn the next
    // check into a second test of the landed state.
    ASSERT_NE(Area().CurrentPart(), nullptr);
    EXPECT_TRUE(HoldsWaitingPart(OnDisk())) << "flying";
    StepSeconds(1);
    // The same precaution for the landing, 1.5 seconds after the answer.
    ASSERT_EQ(Area().CurrentPart(), nullptr);
    EXPECT_TRUE(HoldsWaitingPart(OnDisk())) << "landed";
}

TEST_F(ItemBuildAreaFullTest, APartAnEarlierRunLeftWaitingComesBackWithTheChoiceBeforeTheNextBox) {
    Zarel::SaveData110 record = FullArea();
    // Given as a literal id; the comparison with WaitingPartId below confirms that it is the first
    // part of the waiting item.
    record.freePart = "Bookshelf_Frame";
    WriteSave(2, {"Mailer"}, record);
    StartGame();
    ASSERT_TRUE(Area().IsOfferingChoice());
    // Only the id was saved, so the area must have made a new part object from it during the
    // start.
    ASSERT_NE(Area().CurrentPart(), nullptr);
    EXPECT_EQ(Area().CurrentPart()->Id(), WaitingPartId());
    EXPECT_FALSE(Shows(Build()->OpenBtn())) << "no box before the answer";
    Tap(UiOf(2).ShownAction());
    StepSeconds(3);
    EXPECT_TRUE(Area().Slots().at(2)->HasItem(ItemId(WaitingItem)));
    EXPECT_EQ(Save().GetFreePart(), "");
    EXPECT_TRUE(Shows(Build()->OpenBtn())) << "then the loop goes on";
}

} // namespace
