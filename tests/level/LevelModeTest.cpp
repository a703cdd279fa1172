#include "level/LevelMode.h"

#include "bonus/NineSlotMachine.h"
#include "bonus/NineSlotOverlay.h"
#include "bot/AutoplayBot.h"
#include "catalogue/ItemDB.h"
#include "framework/ZarelRoutineRunner.h"
#include "house/House.h"
#include "house/Room.h"
#include "level/OpenRoomRoutine.h"
#include "monetisation/ZarelAds.h"
#include "orders/OrderData.h"
#include "platform/camera/CameraBrain.h"
#include "presentation/CameraSystem.h"
#include "startup/Main.h"
#include "support/CaseName.h"
#include "support/LevelScene.h"
#include "ui/KeyOverlay.h"
#include "ui/LevelCompleteOverlay.h"
#include "ui/OrderButton.h"
#include "ui/OrderOverlay.h"
#include "ui/OrderOverlayPopUp.h"
#include "ui/RateOverlay.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using Zarel::GameState;

class LevelModeTest : public Test::LevelScene {
protected:
    // The interstitials the SDK was asked to show.
    std::vector<Engine::AdvertInfo> Interstitials() const {
        std::vector<Engine::AdvertInfo> shown;
        for (const Engine::AdvertInfo& advert : sdk.adverts.ShowRequests())
            if (advert.kind == Engine::AdvertKind::Interstitial) shown.push_back(advert);
        return shown;
    }
    // Keeps the design events alone; level starts and completions have kinds of their own and are
    // checked separately.
    std::vector<std::string> DesignEvents() const {
        std::vector<std::string> names;
        for (const Engine::AnalyticsEvent& e : sdk.analytics.Events())
            if (e.kind == Engine::AnalyticsEventKind::Design) names.push_back(e.name);
        return names;
    }
    // Reads the camera object's own active flag, which does not prove that the view has switched
    // to it.
    bool CameraShows(const std::string& name) {
        return Mode().CameraSystem()->GetCamera(name)->gameObject()->ActiveSelf();
    }
};

TEST_F(LevelModeTest, AFirstStartQueuesThreePuzzlesOfTheFreeOrderAndCountsTheOrderOnce) {
    // No save is written first, so this is a new player: the free order is taken without a visit
    // to the order screen.
    StartGame();
    EXPECT_THAT(Save().GetBacklog(), SizeIs(Zarel::LevelMode::PuzzlesPerOrder));
    EXPECT_EQ(TheLevel().BoxQueue()->Count(), 3);
    EXPECT_EQ(Save().OrderCount(), 1);
    EXPECT_EQ(Save().GetOrderTypeCount("Free"), 1);
    EXPECT_TRUE(Shows(Build()->OpenBtn()));
    EXPECT_FALSE(Shows(Build()->OrderBtn()));
    EXPECT_TRUE(CameraShows("BoxQueueCam"));
}

TEST_F(LevelModeTest, ARestartWithABacklogQueuesOnlyTheBacklog) {
    WriteSave(1, {"Mailer", "TapeBox"});
    StartGame();
    // Two boxes stay two: a short backlog is not topped up to the three of a full order.
    EXPECT_EQ(TheLevel().BoxQueue()->Count(), 2);
    EXPECT_THAT(Save().GetBacklog(), SizeIs(2));
    EXPECT_EQ(Save().OrderCount(), 1) << "the free order is not taken again";
    EXPECT_EQ(Save().GetOrderTypeCount("Free"), 0);
}

TEST_F(LevelModeTest, WithNothingToOpenAtStartUpTheOrderButtonIsOffered) {
    WriteSave(5, {});
    StartGame();
    EXPECT_TRUE(Shows(Build()->OrderBtn()));
    EXPECT_FALSE(Shows(Build()->OpenBtn()));
}

struct CameraCase {
    const char* name;
    int level;
    const char* camera;
    // GoogleTest finds this by argument lookup and prints the case's name in messages in place of
    // its raw bytes.
    friend void PrintTo(const CameraCase& c, std::ostream* out) { *out << c.name; }
};

class StartCameraTest : public LevelModeTest, public ::testing::WithParamInterface<CameraCase> {};

TEST_P(StartCameraTest, TheFirstLevelStartsOnTheQueueAndLaterOnesOnTheStandardView) {
    WriteSave(GetParam().level, {"Mailer"});
    StartGame();
    EXPECT_TRUE(CameraShows(GetParam().camera));
    // The brain must have picked the camera too, not just found its object active.
    EXPECT_EQ(Engine::Camera::Main()->GetComponent<Engine::CameraBrain>()->ActiveVirtualCamera(),
              Mode().CameraSystem()->GetCamera(GetParam().camera));
}

INSTANTIATE_TEST_SUITE_P(Levels, StartCameraTest,
                         ::testing::Values(CameraCase{"Level1", 1, "BoxQueueCam"},
                                           CameraCase{"Level2", 2, "StandardCam"}),
                         Testing::CaseName());

struct RatingCase {
    const char* name;
    int level;
    bool reviewed;
    bool shown;
    friend void PrintTo(const RatingCase& c, std::ostream* out) { *out << c.name; }
};

class RatingTest : public LevelModeTest, public ::testing::WithParamInterface<RatingCase> {};

TEST_P(RatingTest, TheRatingPromptComesBeforeTheOpenButtonOnLevelFiveAndEveryFiftiethOnly) {
    Zarel::SaveData110 record;
    record.reviewed = GetParam().reviewed;
    WriteSave(GetParam().level, {"Mailer"}, record);
    StartGame();
    EXPECT_FALSE(Ui().IsOverlayActive<Zarel::RateOverlay>()) << "never at start-up";
    // Start-up has already offered the open button. Hiding it and asking again imitates the return
    // to the loop after a level, the moment when the prompt may appear.
    Build()->Hide();
    Mode().ShowOpenOrOrder(false);
    Step(2);
    ASSERT_EQ(Ui().IsOverlayActive<Zarel::RateOverlay>(), GetParam().shown);
    // Without a prompt the open button must be there at once, and there is nothing left to answer.
    if (!GetParam().shown) {
        EXPECT_TRUE(Shows(Build()->OpenBtn()));
        return;
    }
    EXPECT_FALSE(Shows(Build()->OpenBtn())) << "the open button waits for the answer";
    TapButton(Ui().GetOverlay<Zarel::RateOverlay>()->LaterBtn());
    Step();
    // Putting the rating off counts as an answer, so the prompt is not due again on this save.
    EXPECT_TRUE(Save().HasReviewed());
    EXPECT_TRUE(Shows(Build()->OpenBtn()));
}

// Level 5 and multiples of 50 prompt; 4, 6 and 51 are their neighbours. The last case repeats
// level 5 with the answer already saved.
INSTANTIATE_TEST_SUITE_P(Levels, RatingTest,
                         ::testing::Values(RatingCase{"Level5", 5, false, true},
                                           RatingCase{"Level50", 50, false, true},
                                           RatingCase{"Level100", 100, false, true},
                                           RatingCase{"Level150", 150, false, true},
                                           RatingCase{"Level4", 4, false, false},
                                           RatingCase{"Level6", 6, false, false},
                                           RatingCase{"Level51", 51, false, false},
                                           RatingCase{"Level5Answered", 5, true, false}),
                         Testing::CaseName());

// The flag second tells whether the second opening after start-up should request an advert; the
// first should not at any level.
struct InterstitialCase {
    const char* name;
    int level;
    bool second;
    friend void PrintTo(const InterstitialCase& c, std::ostream* out) { *out << c.name; }
};

class InterstitialTest : public LevelModeTest,
                         public ::testing::WithParamInterface<InterstitialCase> {};

TEST_P(InterstitialTest, NoInterstitialOnTheFirstBoxAfterStartUpAndNoneUpToTheFirstLevelAllowed) {
    Zarel::SaveData110 record;
    record.reviewed = true; // no rating prompt in the way
    WriteSave(GetParam().level, {"Mailer", "TapeBox"}, record);
    sdk.remoteVariables.SetOverride("I_IS_INTERVAL",
                                    0); // no time gate: every allowed request shows
    StartGame();
    TapButton(Build()->OpenBtn());
    Step();
    EXPECT_THAT(Interstitials(), IsEmpty()) << "the first box after start-up is free of adverts";
    // Opening the first box lifts the start-up block, even in the level 4 case. What still holds
    // the advert back there is the level, not this flag.
    EXPECT_TRUE(Mode().InterstitialAllowed());

    // The first box is not played out, so the second opening takes place on the level the case
    // names.
    Mode().ShowOpenOrOrder(false);
    Step(2);
    TapButton(Build()->OpenBtn());
    if (!GetParam().second) {
        EXPECT_THAT(Interstitials(), IsEmpty());
        return;
    }
    // Exactly one request in total, so the first opening has not added a late one.
    ASSERT_THAT(Interstitials(), SizeIs(1));
    EXPECT_EQ(Interstitials()[0].placement, "LvlStart");
}

INSTANTIATE_TEST_SUITE_P(Levels, InterstitialTest,
                         ::testing::Values(InterstitialCase{"Level4", 4, false},
                                           InterstitialCase{"Level5", 5, true},
                                           InterstitialCase{"Level30", 30, true}),
                         Testing::CaseName());

TEST_F(LevelModeTest, InterstitialsBeforeLevelsFollowTheRemoteConfiguration) {
    // Level 9 lies between the 5 and 30 that do bring an advert above, so the configuration value
    // is what suppresses it here. The interval of 0 rules out the time gate as the cause.
    sdk.remoteVariables.SetOverride("I_IS_CONFIG", 1);
    sdk.remoteVariables.SetOverride("I_IS_INTERVAL", 0);
    WriteSave(9, {"Mailer", "TapeBox"});
    StartGame();
    TapButton(Build()->OpenBtn());
    Mode().ShowOpenOrOrder(false);
    Step(2);
    TapButton(Build()->OpenBtn());
    EXPECT_THAT(Interstitials(), IsEmpty()) << "after levels only";
}

struct RoomCase {
    const char* name;
    int level;
    bool opens;
    friend void PrintTo(const RoomCase& c, std::ostream* out) { *out << c.name; }
};

class RoomCheckTest : public LevelModeTest, public ::testing::WithParamInterface<RoomCase> {};

// The save holds one open room after the reset below. A due room makes it two, and in the other
// cases the count stays at one.
TEST_P(RoomCheckTest, ContinuingToALevelAfterATenthOpensTheRoomThatIsDue) {
    WriteSave(GetParam().level, {"Mailer"});
    StartGame();
    // As if the run had reached this level without the room opening at start-up.
    const Zarel::RoomId first = Zarel::ItemDB::Game()->FirstRoomId();
    Save().ClearOpenRooms(first);
    Zarel::RoomId due;
    // Asked before continuing, since the room will be open afterwards and no longer due. The
    // result is left unchecked because due is used in the opening cases alone.
    Mode().House()->TryGetRoomToOpen(GetParam().level, due);
    Mode().ContinueToNextLevel();
    Step();
    EXPECT_EQ(Ui().IsOverlayActive<Zarel::KeyOverlay>(), GetParam().opens) << "the key comes first";
    if (GetParam().opens) TapButton(Ui().GetOverlay<Zarel::KeyOverlay>()->UseBtn());
    StepSeconds(6); // the house comes in, the chain breaks, the tags pop up, the house goes
    auto* routine =
        Zarel::Base::ZarelRoutineRunner::Instance()->GetComponent<Zarel::OpenRoomRoutine>();
    // The routine component is found on the shared runner even after it has run its course, so its
    // presence shows whether an opening was started.
    EXPECT_EQ(routine != nullptr, GetParam().opens);
    EXPECT_THAT(Save().GetOpenRooms(), SizeIs(GetParam().opens ? 2 : 1));
    // The first half of the condition keeps the save from being asked about a room that was not
    // filled in.
    EXPECT_TRUE(!GetParam().opens || Save().IsRoomOpen(due)) << due.Id();
    EXPECT_TRUE(Shows(Build()->OpenBtn())) << "back in the loop";
}

// Levels 11 and 21 follow a tenth level and open a room; 10 itself and 12 do not.
INSTANTIATE_TEST_SUITE_P(Levels, RoomCheckTest,
                         ::testing::Values(RoomCase{"Level11", 11, true},
                                           RoomCase{"Level12", 12, false},
                                           RoomCase{"Level21", 21, true},
                                           RoomCase{"Level10", 10, false}),
                         Testing::CaseName());

TEST_F(LevelModeTest, TheClicksOfALevelAreNamedForItBeforeTheLevelMovesOn) {
    WriteSave(7, {"Mailer", "TapeBox"});
    StartGame();
    OpenNextBox();
    Mode().RegisterTap(true);
    Mode().RegisterTap(true);
    Mode().RegisterTap(false);
    // Drops the events of start-up and opening, so the exact count of three below covers what
    // finishing the part sends.
    sdk.analytics.ClearEvents();
    // The state change is handled within the call: events and save are checked without a step. The
    // click events must go out before the level rises, or they would be named Level_8.
    State().SetValue(GameState::PartFree);
    const auto& events = sdk.analytics.Events();
    ASSERT_THAT(events, SizeIs(3));
    EXPECT_EQ(events[0].name, "Clicks:Level_7:Correct");
    EXPECT_EQ(events[0].value, 2);
    EXPECT_EQ(events[1].name, "Clicks:Level_7:Fail");
    EXPECT_EQ(events[1].value, 1);
    EXPECT_EQ(events[2].kind, Engine::AnalyticsEventKind::LevelCompleted);
    EXPECT_EQ(Save().Level(), 8);
}

TEST_F(LevelModeTest, OpeningResetsTheTapCountersAndReportsTheLevelStart) {
    WriteSave(7, {"Mailer"});
    StartGame();
    // A failed tap before the box opens gives the reset something to clear; otherwise a counter of
    // 0 would prove nothing.
    Mode().RegisterTap(false);
    sdk.analytics.ClearEvents();
    TapButton(Build()->OpenBtn());
    EXPECT_EQ(Mode().TapCounterFail(), 0);
    EXPECT_EQ(State().Value(), GameState::Ingame);
    ASSERT_FALSE(sdk.analytics.Events().empty());
    // The level start has to be the first event sent, with the box's own design event as the
    // single one of its kind.
    EXPECT_EQ(sdk.analytics.Events().front().kind, Engine::AnalyticsEventKind::LevelStarted);
    EXPECT_THAT(DesignEvents(), ElementsAre("Box:Mailer:Start"));
}

TEST_F(LevelModeTest, WithFullTokensTheNineSlotMachineIsOfferedAfterThePartAndTheQueueWaits) {
    Zarel::SaveData110 record;
    // A full token count is what brings up the machine after the part; the reviewed flag keeps the
    // rating prompt out of the sequence.
    record.tokens = Zarel::SaveGameManager::TokensMax;
    record.reviewed = true;
    WriteSave(8, {"Mailer", "TapeBox"}, record);
    StartGame();
    Zarel::AutoplayBot player(runtime, true);
    Zarel::AutoplayLevel played;
    // The bot plays the level to its end, so the steps after it start from a real completion and
    // not from a state set by hand.
    ASSERT_TRUE(player.PlayLevel(played));
    auto* claim = Ui().GetOverlay<Zarel::LevelCompleteOverlay>();
    for (int frame = 0; frame < 300 && !Shows(claim->ClaimBtn()); ++frame)
        Step();
    TapButton(claim->ClaimBtn());
    for (int frame = 0; frame < 600 && !Shows(Build()->NineSlotBtn()); ++frame)
        Step();
    ASSERT_TRUE(Shows(Build()->NineSlotBtn()));
    EXPECT_FALSE(Shows(Build()->OpenBtn()));
    // While the machine is on offer the queue is held back, so the open button and the next box
    // have to wait for the player to leave it.
    EXPECT_FALSE(TheLevel().IsBoxReadyInQueue()) << "the next box has not slid forward";
    EXPECT_TRUE(TheLevel().NineSlotMachine()->gameObject()->ActiveSelf());

    TapButton(Build()->NineSlotBtn());
    EXPECT_TRUE(CameraShows("NineSlotCam"));
    for (int frame = 0; frame < 120 && !Ui().IsOverlayActive<Zarel::NineSlotOverlay>(); ++frame)
        Step();
    auto* machine = Ui().GetOverlay<Zarel::NineSlotOverlay>();
    ASSERT_NE(machine, nullptr);
    EXPECT_EQ(Save().Tokens(), Zarel::SaveGameManager::TokensMax)
        << "the tokens stay in the save until the first play";
    // Taken after the level's reward has been claimed, so that reward cannot pass for a prize in
    // the comparison at the end.
    const int money = Save().Money();
    // The save is down to 0 from the first play on, yet the play button comes back until every
    // token has been used: later plays draw on what the machine holds.
    for (int play = 0; play < Zarel::SaveGameManager::TokensMax; ++play) {
        // The button is hidden while a play runs, so each round waits for it, for at most 300
        // frames.
        for (int frame = 0; frame < 300 && !Shows(machine->PlayButton()); ++frame)
            Step();
        TapButton(machine->PlayButton());
        EXPECT_EQ(Save().Tokens(), 0) << "the first play moves every token into the machine";
    }
    for (int frame = 0; frame < 300 && !Shows(machine->ContinueBtn()); ++frame)
        Step();
    EXPECT_TRUE(Shows(machine->MoreTokensRv()));
    EXPECT_EQ(TheLevel().NineSlotMachine()->UsedSlots().size(), 3u);
    TapButton(machine->ContinueBtn());
    // Leaving the machine leads back by way of the house, so the open button is not expected at
    // once.
    WaitForOpenThroughTheHouse();
    EXPECT_TRUE(Shows(Build()->OpenBtn())) << "back to the next box";
    EXPECT_FALSE(TheLevel().NineSlotMachine()->gameObject()->ActiveSelf());
    EXPECT_GT(Save().Money(), money) << "the plays pay their prizes";
}

TEST_F(LevelModeTest, WhenOrdersOpenAutomaticallyOnlyStartUpOffersTheOrderButton) {
    sdk.remoteVariables.SetOverride("I_ORDER_SETUP", 2);
    WriteSave(5, {});
    StartGame();
    EXPECT_TRUE(Shows(Build()->OrderBtn())) << "at start-up the player asks for the order screen";
    // Clears the button offered at start-up; otherwise the last check could not tell whether the
    // return to the loop had offered it again.
    Build()->Hide();
    Mode().ShowOpenOrOrder(false);
    // The pop-up opens by itself after a short delay, with no tap from the test.
    StepSeconds(0.3f);
    EXPECT_TRUE(Ui().IsOverlayActive<Zarel::OrderOverlayPopUp>())
        << "after a level the pop-up comes by itself";
    EXPECT_FALSE(Shows(Build()->OrderBtn()));
}

TEST_F(LevelModeTest, AnOrderTakenOnTheOrderScreenFillsTheQueueAndOffersItsFirstBox) {
    WriteSave(4, {});
    StartGame();
    // Leaves the order screen's events alone for the exact list at the end.
    sdk.analytics.ClearEvents();
    TapButton(Build()->OrderBtn());
    StepSeconds(0.3f);
    auto* orders = Ui().GetOverlay<Zarel::OrderOverlay>();
    ASSERT_TRUE(orders && Ui().IsOverlayActive<Zarel::OrderOverlay>());
    ASSERT_FALSE(orders->Buttons().empty());
    TapButton(orders->Buttons().front()->PriceButton());
    EXPECT_FALSE(Ui().IsOverlayActive<Zarel::OrderOverlay>());
    EXPECT_TRUE(CameraShows("ContainerCam"));
    // The purchase fills the backlog at once, while the queue gets its boxes later, when the
    // delivered pack has been opened.
    EXPECT_THAT(Save().GetBacklog(), SizeIs(Zarel::LevelMode::PuzzlesPerOrder));
    // A restarted save counts one order already, so this purchase makes two.
    EXPECT_EQ(Save().OrderCount(), 2);
    OpenDeliveredPack();
    for (int frame = 0; frame < 600 && !Shows(Build()->OpenBtn()); ++frame)
        Step();
    EXPECT_TRUE(Shows(Build()->OpenBtn()));
    EXPECT_EQ(TheLevel().BoxQueue()->Count(), 3);
    // Both names carry Level_3, one below the saved level of 4, and they must come in this order:
    // opening, then buying.
    EXPECT_THAT(DesignEvents(),
                ElementsAre("OrderOverlay:Open:Level_3", "OrderOverlay:Buy:Level_3:Free pack"));
}

} // namespace
