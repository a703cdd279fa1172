/*
 * Exercises the auto-build wrench: how it is earned, how a picked slot spends it and how a freed
 * part behaves meanwhile. The fixture writes a level 2 save, starts the game on it and puts the
 * rewarded videos under the control of `ads`; most tests then tap at screen positions, step frames
 * and compare the running save, the overlays and the file on disk. The ray-to-ground calculation
 * for a flying wrench is tested without a game, and the bot test writes its own save instead of
 * calling Start.
 */
#include "bot/AutoplayBot.h"
#include "building/AutoBuildOverlay.h"
#include "building/BuildOverlay.h"
#include "building/BuildSlotUi.h"
#include "building/BuildSlotUiAction.h"
#include "building/ItemBuildArea.h"
#include "building/ItemBuildSlot.h"
#include "catalogue/ItemDB.h"
#include "framework/ZarelRoutineRunner.h"
#include "items/Item.h"
#include "items/ItemPart.h"
#include "level/WrenchToAutoBuildBtnRoutine.h"
#include "platform/camera/Camera.h"
#include "platform/camera/Ray.h"
#include "support/CaseName.h"
#include "support/LevelScene.h"
#include "support/TestAds.h"
#include "ui/BuildSubAutoBuild.h"
#include "ui/ItemCompleteOverlay.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using ::testing::ElementsAre;
using Zarel::ItemId;
using Zarel::SlotData;

// Level 2 with three slots building three items, the sofa one part short of done.
class AutoBuildTest : public Test::LevelScene {
protected:
    static constexpr const char* WaitingItem = "Bookshelf";

    // The first-wrench flag is set even for 0 wrenches, so the tests that start here differ only
    // in the count.
    void Start(int wrenches) {
        Zarel::SaveData110 record;
        record.wrenches = wrenches;
        record.firstWrenchReceived = true;
        // The save below depends on how many parts a sofa has, so the catalogue is loaded and
        // initialised before the game starts.
        auto* db = assets.Get<Zarel::ItemDB>("data/catalogue/ItemDB");
        db->Init();
        const int sofaParts = static_cast<int>(db->GetPartsList(ItemId("Sofa")).size());
        std::vector<int> allButOne;
        // Stops before the last index: a sofa of five parts gets 0, 1, 2 and 3, so exactly one
        // part is missing.
        for (int i = 0; i + 1 < sofaParts; ++i)
            allButOne.push_back(i);
        record.buildSlots = {SlotData(ItemId("Sofa"), allButOne),
                             SlotData(ItemId("FloorLamp"), {0}),
                             SlotData(ItemId("CoffeeTable"), {0})};
        WriteSave(2, {"Mailer"}, record);
        StartGame();
        // Comes after StartGame because it needs the game object of the running mode.
        ads.InstallFor(*Mode().gameObject());
    }

    Zarel::ItemBuildArea& Area() { return *TheLevel().BuildArea(); }
    Zarel::ItemBuildSlot& Slot(int index) {
        return *Area().Slots().at(static_cast<std::size_t>(index));
    }
    Zarel::BuildSubAutoBuild& Button() { return *Build()->AutoBuild(); }
    bool OverlayShows() { return Ui().IsOverlayActive<Zarel::AutoBuildOverlay>(); }
    void TapSlot(int index) {
        // The slot is a 3D object, so its tap point is projected to the screen first; the tap then
        // arrives by position, like a finger.
        const Engine::Vector3 at =
            Engine::Camera::Main()->WorldToScreenPoint(Slot(index).TapPoint());
        fingers.Tap({at.x, at.y});
        Step(2);
    }
    // Null while nothing is presented, so it serves both as a condition to wait on and as the way
    // to the overlay.
    Zarel::ItemCompleteOverlay* Presented() {
        return Ui().IsOverlayActive<Zarel::ItemCompleteOverlay>()
                   ? Ui().GetOverlay<Zarel::ItemCompleteOverlay>()
                   : nullptr;
    }
    static bool AllPartsShow(Zarel::Item& item) {
        for (const std::string& id : item.GetPartIds())
            if (!item.PartIsActive(id)) return false;
        return true;
    }
    // Reads the file afresh each time, so it shows what has been written and not what the running
    // save holds in memory.
    Zarel::SaveData110 OnDisk() { return Zarel::SaveGameFile(folder.Path()).Load(); }

    // The freed part of a fourth item, with every open slot taken.
    Engine::Ref<Zarel::ItemPart> FreeWaitingPart() {
        Build()->SetActiveButton(nullptr);
        const std::string partId = Zarel::ItemDB::Game()->GetPartsList(ItemId(WaitingItem)).at(0);
        Save().SetFreePart(partId);
        Save().WriteNow();
        Engine::Ref<Zarel::ItemPart> part =
            Engine::Instantiate(*Zarel::ItemDB::Game()->GetItemPart(partId));
        Area().PlacePart(part.Get(), 0);
        Step(2);
        return part;
    }

    ::Test::TestAds ads;
};

TEST_F(AutoBuildTest, WithoutAWrenchOrAVideoTheButtonDoesNothing) {
    Start(0);
    // With 0 wrenches and no video ready there is no way to pay, so the tap further down must
    // change nothing.
    ads.ready = false;
    ASSERT_TRUE(Shows(Button().Button()));
    EXPECT_TRUE(Button().ShowsVideoOffer());
    // Other events may be recorded too, so one match of both kind and name anywhere in the list is
    // enough.
    bool suggested = false;
    for (const Engine::AnalyticsEvent& e : sdk.analytics.Events())
        suggested = suggested || (e.kind == Engine::AnalyticsEventKind::SuggestedRewardedAd &&
                                  e.name == "AutoBuild");
    EXPECT_TRUE(suggested) << "the video offer is reported";
    TapButton(Button().Button());
    Step(2);
    EXPECT_FALSE(OverlayShows());
    EXPECT_TRUE(ads.shown.empty());
    EXPECT_EQ(Save().Wrenches(), 0);
}

TEST_F(AutoBuildTest, AVideoEarnsOneWrenchWhichThePickedSlotSpends) {
    Start(0);
    TapButton(Button().Button());
    Step(2);
    EXPECT_THAT(ads.shown, ElementsAre("AutoBuild"));
    // The reward takes the count from 0 to 1, and the choice of slots opens without a second tap.
    EXPECT_EQ(Save().Wrenches(), 1);
    ASSERT_TRUE(OverlayShows());
    EXPECT_TRUE(Slot(0).IsPickable());
    EXPECT_FALSE(Shows(Build()->OpenBtn())) << "the flow buttons step aside";
    // Taken before the tap, because the slot is empty afterwards. The later comparison by address
    // shows that the very item from the slot is presented, not a copy.
    const Engine::Ref<Zarel::Item> sofa = Slot(0).GetItem();
    TapSlot(0);
    // The wrench, the slot and the file have all changed two frames after the tap, well before the
    // item is presented, so stopping in between does not bring the wrench back.
    EXPECT_EQ(Save().Wrenches(), 0);
    EXPECT_FALSE(OverlayShows());
    EXPECT_TRUE(Slot(0).IsEmpty());
    EXPECT_EQ(OnDisk().wrenches, 0);
    EXPECT_FALSE(Slot(1).IsPickable());
    StepSeconds(2);
    ASSERT_NE(Presented(), nullptr);
    EXPECT_EQ(Presented()->ItemInstance(), sofa.Get());
    EXPECT_TRUE(AllPartsShow(*sofa)) << "the missing part popped in";
    EXPECT_TRUE(Shows(Presented()->CollectBtn()));
    TapButton(Presented()->CollectBtn());
    WaitForOpenThroughTheHouse();
    EXPECT_THAT(Save().GetOwnedItems(), ::testing::Contains(ItemId("Sofa")));
    EXPECT_TRUE(Shows(Build()->OpenBtn())) << "the loop goes on";
}

TEST_F(AutoBuildTest, ASlotTappedWithoutAWrenchStaysAsItIs) {
    Start(0);
    // Opened directly, because the button would first play a video and earn a wrench. This gives
    // an open choice with 0 wrenches.
    Ui().ShowOverlay<Zarel::AutoBuildOverlay>();
    Step();
    TapSlot(1);
    StepSeconds(1);
    EXPECT_TRUE(OverlayShows());
    EXPECT_TRUE(Slot(1).HasItem(ItemId("FloorLamp")));
    EXPECT_EQ(Presented(), nullptr);
}

TEST_F(AutoBuildTest, ClosingTheChoiceBringsBackTheFullAreaActionsAndKeepsTheWrench) {
    Start(1);
    FreeWaitingPart();
    // The same slot group is watched throughout: it shows sell while the part waits, nothing
    // during the slot choice, and sell again after closing.
    Zarel::BuildSlotUi& first = *Area().Overlay()->UiOf(Slot(0));
    ASSERT_EQ(first.ShownAction(), first.SellAction());
    TapButton(Button().Button());
    Step(2);
    ASSERT_TRUE(OverlayShows());
    EXPECT_EQ(first.ShownAction(), nullptr);
    const auto* close = Ui().GetOverlay<Zarel::AutoBuildOverlay>()->CloseBtn();
    fingers.Tap(close->GetComponent<Engine::UiRect>()->ScreenRect().Center());
    Step(2);
    EXPECT_FALSE(OverlayShows());
    EXPECT_EQ(first.ShownAction(), first.SellAction());
    EXPECT_TRUE(Area().Overlay()->ShowsFullArea());
    EXPECT_EQ(Save().Wrenches(), 1);
    EXPECT_FALSE(Slot(0).IsPickable());
}

TEST_F(AutoBuildTest, AnAnsweredChoiceTakesTheAutoBuildOfferAwayWhileThePartFlies) {
    Start(1);
    FreeWaitingPart();
    ASSERT_TRUE(Button().Button()->interactable());
    // Selling from slot 0 answers the question about the waiting part, which then starts its
    // flight into that slot.
    Zarel::BuildSlotUiAction* sell = Area().Overlay()->UiOf(Slot(0))->ShownAction();
    ASSERT_NE(sell, nullptr);
    fingers.Tap(sell->GetComponent<Engine::UiRect>()->ScreenRect().Center());
    Step(2);
    EXPECT_FALSE(Button().Button()->interactable());
    // Aims at the button's place on screen although it is not interactable; the tap must neither
    // open the overlay nor cost the wrench.
    fingers.Tap(Button().Button()->GetComponent<Engine::UiRect>()->ScreenRect().Center());
    Step(2);
    EXPECT_FALSE(OverlayShows());
    StepSeconds(2);
    EXPECT_TRUE(Slot(0).HasItem(ItemId(WaitingItem)));
    EXPECT_EQ(Save().Wrenches(), 1);
}

// The waiting part takes the slot the built item left, and only then is the item shown.
TEST_F(AutoBuildTest, AWaitingPartFliesIntoTheSlotTheBuiltItemLeft) {
    Start(1);
    const Engine::Ref<Zarel::ItemPart> part = FreeWaitingPart();
    // Copied now, because the part is gone by the time the id is compared for the last time.
    const std::string part0 = part->Id();
    TapButton(Button().Button());
    Step(2);
    TapSlot(1);
    EXPECT_EQ(OnDisk().freePart, part0) << "until it lands the part waits in the save";
    bool landedBeforeShown = false;
    // The flag is overwritten each frame, so at the end it tells whether the slot held the new
    // item in the very frame the overlay appeared. The limit of 300 frames ends the wait if
    // nothing is ever presented, and the assertion below then fails.
    for (int frame = 0; frame < 300 && !Presented(); ++frame) {
        Step();
        landedBeforeShown = Slot(1).HasItem(ItemId(WaitingItem));
    }
    ASSERT_NE(Presented(), nullptr);
    EXPECT_TRUE(landedBeforeShown);
    EXPECT_FALSE(part);
    EXPECT_EQ(Save().GetFreePart(), "");
    const Zarel::SaveData110 disk = OnDisk();
    // Either place will do: still pending as the free part, or already stored in slot 1.
    EXPECT_TRUE(disk.freePart == part0 || disk.buildSlots.at(1)->itemId == WaitingItem)
        << "a crash now finds the part in the file";
    StepSeconds(1);
    EXPECT_TRUE(AllPartsShow(*Presented()->ItemInstance()));
}

} // namespace

namespace {

TEST_F(AutoBuildTest, AFreedWrenchIsCountedAtOnceAndFliesToTheButton) {
    Start(0);
    Build()->SetActiveButton(nullptr);
    Engine::GameObject* wrench = Make("Wrench");
    wrench->transform()->SetPosition({0, 1, 0});
    // Turns false when the object is destroyed, which the raw pointer could not show.
    const Engine::Ref<Engine::GameObject> flying = wrench;
    Zarel::Base::ZarelRoutineRunner::Instance()->StartRoutine<Zarel::WrenchToAutoBuildBtnRoutine>(
        Zarel::WrenchToAutoBuildBtnData{wrench});
    // No frame is stepped after the routine starts, so the count must rise within the start
    // itself, not on arrival.
    EXPECT_EQ(Save().Wrenches(), 1);
    EXPECT_TRUE(Shows(Button().Button()));
    EXPECT_FALSE(Button().Button()->interactable()) << "no choice while the wrench flies";
    // The two waits bracket the arrival: the wrench still exists after 0.3 seconds and is gone
    // after 0.7.
    StepSeconds(0.3f);
    EXPECT_TRUE(flying);
    StepSeconds(0.4f);
    EXPECT_FALSE(flying);
    EXPECT_FALSE(Button().ShowsVideoOffer());
}

// `point` is the expected hit on the ground plane at height 0, or the origin when the ray never
// reaches it.
struct GroundCase {
    std::string name;
    Engine::Ray ray;
    Engine::Vector3 point;
};

class WrenchTarget : public ::testing::TestWithParam<GroundCase> {};

TEST_P(WrenchTarget, IsWhereTheButtonsRayMeetsTheGround) {
    const Engine::Vector3 at = Zarel::WrenchToAutoBuildBtnRoutine::GroundPoint(GetParam().ray);
    EXPECT_NEAR(glm::distance(at, GetParam().point), 0, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Rays, WrenchTarget,
    ::testing::Values(GroundCase{"Down", {{1, 4, -2}, {0, -1, 0}}, {1, 0, -2}},
                      GroundCase{"Slanted", {{0, 2, 0}, {0.6f, -0.8f, 0}}, {1.5f, 0, 0}},
                      GroundCase{"ParallelMisses", {{3, 2, 0}, {1, 0, 0}}, {0, 0, 0}},
                      GroundCase{"UpwardMisses", {{3, 2, 0}, {0, 1, 0}}, {0, 0, 0}}),
    Testing::CaseName());

} // namespace

namespace {

// Six open slots, all building, and a part left waiting by the last run: with a wrench
// the bot completes the slot closest to done rather than selling one.
TEST_F(AutoBuildTest, TheBotSpendsItsWrenchOnTheSlotClosestToDone) {
    auto* db = assets.Get<Zarel::ItemDB>("data/catalogue/ItemDB");
    db->Init();
    Zarel::SaveData110 record;
    record.wrenches = 1;
    record.firstWrenchReceived = true;
    // All six slots of the area are open, so no further slot is left to unlock for the waiting
    // part.
    record.buildSlotsOpen = 6;
    record.reviewed = true;
    for (const char* itemId :
         {"FloorLamp", "CoffeeTable", "Sofa", "Aquarium", "PottedPlant", "Television"})
        record.buildSlots.push_back(SlotData(ItemId(itemId), {0}));
    // Index 2 is the sofa in the list above. It now holds three of its five parts, while the other
    // items hold one each.
    record.buildSlots[2]->parts = {0, 1, 2};
    record.freePart = db->GetPartsList(ItemId(WaitingItem)).at(0);
    WriteSave(3, {"Mailer", "TapeBox"}, record);
    StartGame();
    // Makes sure the bot really starts in front of the choice; otherwise its wrench could be spent
    // for another reason.
    ASSERT_TRUE(Area().IsOfferingChoice());
    Zarel::AutoplayBot player(runtime, true);
    Zarel::AutoplayLevel played;
    ASSERT_TRUE(player.PlayLevel(played));
    EXPECT_EQ(Save().Wrenches(), 0);
    EXPECT_THAT(Save().GetOwnedItems(), ::testing::Contains(ItemId("Sofa")));
    std::optional<SlotData> slot;
    // Checks the optional as well as the call, because the next line reads through it.
    ASSERT_TRUE(Save().TryGetSlotData(2, slot) && slot);
    EXPECT_EQ(slot->itemId, WaitingItem) << "the waiting part took the sofa's slot";
}

} // namespace
