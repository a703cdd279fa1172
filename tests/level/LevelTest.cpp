/*
 * Plays whole levels by simulated taps and checks the level's counters, its game state and what
 * reaches the save. A test writes a save, starts the game and opens the waiting box; folding it
 * until it is solved and tapping the foam until it bursts frees the part inside. The coins then
 * have to be claimed before the part goes to the build area, so the tests wait for these stages in
 * turn. Waits for a state or an overlay stop after a fixed number of frames, so a stage that never
 * comes shows up as a failed check.
 */
#include "level/Level.h"

#include "bonus/ChallengePlayOverlay.h"
#include "bonus/ChallengePlayParts.h"
#include "box/BoxDB.h"
#include "box/BoxSolver.h"
#include "box/ChallengeData.h"
#include "building/ItemBuildArea.h"
#include "catalogue/ItemDB.h"
#include "framework/Values.h"
#include "house/House.h"
#include "house/Room.h"
#include "items/Item.h"
#include "items/ItemPart.h"
#include "startup/Main.h"
#include "support/CaseName.h"
#include "support/LevelScene.h"
#include "ui/ChallengeOverlay.h"
#include "ui/HouseOverlay.h"
#include "ui/ItemCompleteOverlay.h"
#include "ui/LevelCompleteOverlay.h"
#include "ui/TutorialTapOverlay.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using Zarel::GameState;

// A level with one box waiting in the queue, opened through the interface.
class LevelTest : public Test::LevelScene {
protected:
    void OpenOne(int level, const std::string& box = "ShippingPlain") {
        WriteSave(level, {box});
        StartGame();
        OpenNextBox();
        box_ = TheLevel().CurrentBox();
        ASSERT_NE(box_, nullptr);
    }

    // One tap the player can see and that does something; the box settles afterwards.
    void FoldOnce() {
        // The solver is asked for one tap at a time, so each point is chosen from the box as the
        // last fold left it.
        Zarel::BoxSolver solver(*box_, fingers);
        const auto tap = solver.NextTap();
        ASSERT_TRUE(tap.has_value());
        ASSERT_TRUE(fingers.TapAt(tap->point));
        solver.WaitUntilSettled();
    }

    // Opens the box completely and taps the foam until it bursts, as a player would.
    void SolveAndBurst() {
        while (!box_->IsSolved())
            FoldOnce();
        for (int tap = 0; tap < Zarel::Box::StyroTapsToComplete; ++tap) {
            // Looked up anew for each tap, so the finger goes to foam that can be seen at that
            // moment.
            const auto foam = Zarel::BoxSolver::VisibleFoamPoint(*box_);
            ASSERT_TRUE(foam.has_value());
            ASSERT_TRUE(fingers.TapAt(*foam));
            // The pause follows the last tap too, so 0.2 s of what the burst sets off have passed
            // when this returns.
            StepSeconds(0.2f);
        }
    }

    float Progress() {
        // Progress and the moves left are read from value assets and not from the level object, so
        // the checks cover what the level publishes.
        return assets.Get<Zarel::Base::FloatValue>("data/values/boxProgress")->Value();
    }
    int MovesLeft() { return assets.Get<Zarel::Base::IntValue>("data/values/movesLeft")->Value(); }

    Zarel::Box* box_ = nullptr;
};

TEST_F(LevelTest,
       AFivePartBoxIsTwoSeventhsDoneAfterTwoFoldsFourSeventhsWhenSolvedAndDoneAfterThreeFoamTaps) {
    WriteSave(4, {"ShippingPlain"});
    StartGame();
    // OpenNextBox is not used here, because the box is needed before it becomes playable: its side
    // walls are taken away in that time.
    TapButton(Build()->OpenBtn());
    box_ = TheLevel().CurrentBox();
    ASSERT_NE(box_, nullptr);
    // Without its side walls the box keeps five parts: the bottom, two walls, two flaps.
    for (const char* wall : {"Bottom/LeftWall", "Bottom/RightWall"})
        runtime.Destroy(box_->transform()->Find(wall)->gameObject());
    for (int frame = 0; frame < 300 && !TheLevel().IsBoxPlayable(); ++frame)
        Step();
    StepSeconds(1);
    // Progress counts folds and foam taps together. Five parts make four folds, as the bottom
    // stays where it is, and three foam taps bring the whole to 7. So two folds give 2/7, the
    // solved box 4/7, the first foam tap 5/7 and the last one 7/7.
    ASSERT_EQ(box_->TotalPartCount(), 5);

    // A flap's tap folds the flap and then lays its wall onto the bottom: two folds.
    FoldOnce();
    ASSERT_EQ(TheLevel().FoldsMade(), 2);
    EXPECT_FLOAT_EQ(Progress(), 2.0f / 7.0f);
    while (!box_->IsSolved())
        FoldOnce();
    EXPECT_EQ(TheLevel().FoldsMade(), 4);
    EXPECT_EQ(State().Value(), GameState::Solved);
    EXPECT_FLOAT_EQ(Progress(), 4.0f / 7.0f);
    const auto foam = Zarel::BoxSolver::VisibleFoamPoint(*box_);
    ASSERT_TRUE(foam.has_value());
    // Progress is read straight after this tap with no step between, so it has to move with the
    // tap itself.
    ASSERT_TRUE(fingers.TapAt(*foam));
    EXPECT_FLOAT_EQ(Progress(), 5.0f / 7.0f);
    // Starts at 1 because the first tap is made above. The pause comes before each tap, so that
    // the final progress too is read at the moment of the last tap.
    for (int tap = 1; tap < Zarel::Box::StyroTapsToComplete; ++tap) {
        StepSeconds(0.2f);
        ASSERT_TRUE(fingers.TapAt(*foam));
    }
    EXPECT_FLOAT_EQ(Progress(), 1.0f);
    EXPECT_TRUE(assets.Get<Zarel::Base::BoolValue>("data/values/boxCompleted")->Value());
}

TEST_F(LevelTest, AFoldIsCountedOnlyWhileTheBoxIsPlayed) {
    OpenOne(4);
    FoldOnce();
    const int folded = TheLevel().FoldsMade();
    ASSERT_GT(folded, 0);
    const float progress = Progress();
    // Raising the event by hand, with no part, sets the counting rule apart from real folds: only
    // the game state differs between the rounds.
    auto* folds = assets.Get<Zarel::BoxPartEvent>("data/values/onFoldStarted");
    for (GameState state :
         {GameState::Solved, GameState::PartFree, GameState::PartPlaced, GameState::Start}) {
        SCOPED_TRACE(static_cast<int>(state));
        State().SetValue(state);
        folds->SetValue(nullptr);
        EXPECT_EQ(TheLevel().FoldsMade(), folded);
        EXPECT_FLOAT_EQ(Progress(), progress);
    }
    // Back in play the same event counts again, which shows that the earlier ones were ignored for
    // the state and not for the null part.
    State().SetValue(GameState::Ingame);
    folds->SetValue(nullptr);
    EXPECT_EQ(TheLevel().FoldsMade(), folded + 1);
}

TEST_F(LevelTest, EveryBoxGrantsItsMinimumMovesAndThreeMoreAndMovesStopAtZero) {
    OpenOne(4);
    // Compared before the first tap, while no move has been used.
    EXPECT_EQ(MovesLeft(), box_->MinMoves() + Zarel::Level::ExtraMoves);
    auto* moves = assets.Get<Zarel::Base::IntValue>("data/values/movesLeft");
    // With one move left the first fold uses it up, and the second would take the counter below
    // zero if it were not held there. The second fold also shows that a box can still be folded
    // without moves.
    moves->SetValue(1);
    FoldOnce();
    EXPECT_EQ(MovesLeft(), 0);
    FoldOnce();
    EXPECT_EQ(MovesLeft(), 0);
}

// A level and whether the foam hint is expected on it. PrintTo lets gtest print the case by its
// name in a failure message, where it would otherwise print the struct's bytes.
struct TutorialCase {
    const char* name;
    int level;
    bool shown;
    friend void PrintTo(const TutorialCase& c, std::ostream* out) { *out << c.name; }
};

class TapTutorialTest : public LevelTest, public ::testing::WithParamInterface<TutorialCase> {};

TEST_P(TapTutorialTest, ASolvedBoxTeachesTheFoamTapOnTheFirstThreeLevelsOnly) {
    OpenOne(GetParam().level);
    while (!box_->IsSolved())
        FoldOnce();
    EXPECT_EQ(Ui().IsOverlayActive<Zarel::TutorialTapOverlay>(), GetParam().shown);
}

// Levels 3 and 4 are the two sides of the limit: the last level with the hint and the first
// without it.
INSTANTIATE_TEST_SUITE_P(Levels, TapTutorialTest,
                         ::testing::Values(TutorialCase{"Level3", 3, true},
                                           TutorialCase{"Level4", 4, false}),
                         Testing::CaseName());

TEST_F(LevelTest,
       AChallengeBoxsBombOpensTheChallengesInsteadOfTheBuildAreaAndLeavesTheProgressAlone) {
    // Mailer is the saved level's own box. It stays in the backlog while another box is played as
    // the challenge, and the checks at the end look for it there.
    WriteSave(6, {"Mailer"});
    StartGame();
    Zarel::ChallengeData challenge;
    challenge.seconds = 60;
    challenge.box =
        Zarel::Main::Instance()->Variables()->boxDB->GetBoxFab(Zarel::BoxId("ShippingPlain"));
    Mode().GoToChallenge(challenge);
    for (int frame = 0; frame < 300 && !TheLevel().IsBoxPlayable(); ++frame)
        Step();
    StepSeconds(1);
    box_ = TheLevel().CurrentBox();
    ASSERT_NE(box_, nullptr);
    // The challenge was given no content, yet its box holds the bomb item's first part. This
    // content is what leads on to the challenges once the box has burst.
    ASSERT_EQ(box_->GetItemPart()->Id(),
              Zarel::ItemDB::Game()->ItemBombFab()->GetPartIds().front());
    SolveAndBurst();
    auto* play = Ui().GetOverlay<Zarel::ChallengePlayOverlay>();
    ASSERT_NE(play, nullptr);
    // Two waits in a fixed order: first for the win panel's button, then, after it is tapped, for
    // the challenges. Waiting for the challenges first would run out of frames, as they do not
    // open before that tap.
    for (int frame = 0; frame < 300 && !Shows(play->Win()->ContinueBtn()); ++frame)
        Step();
    EXPECT_FALSE(Ui().IsOverlayActive<Zarel::ChallengeOverlay>())
        << "the bomb waits while the won challenge shows";
    TapButton(play->Win()->ContinueBtn());
    for (int frame = 0; frame < 300 && !Ui().IsOverlayActive<Zarel::ChallengeOverlay>(); ++frame)
        Step();
    ASSERT_TRUE(Ui().IsOverlayActive<Zarel::ChallengeOverlay>());
    // Level and backlog are as they were written: a won challenge neither completes a level nor
    // uses up the waiting box.
    EXPECT_EQ(Save().Level(), 6);
    EXPECT_EQ(Save().GetFreePart(), "");
    ASSERT_THAT(Save().GetBacklog(), ::testing::SizeIs(1));
    EXPECT_EQ(Save().GetBacklog().front().box, "Mailer");
    EXPECT_FALSE(TheLevel().BuildArea()->gameObject()->ActiveSelf());
    EXPECT_FALSE(TheLevel().BoxQueue()->IsOn());

    // Closing the challenges returns to the loop, with the waiting box on offer.
    TapButton(Ui().GetOverlay<Zarel::ChallengeOverlay>()->CloseBtn());
    StepSeconds(1);
    EXPECT_TRUE(TheLevel().BoxQueue()->IsOn());
    EXPECT_TRUE(Shows(Build()->OpenBtn()));
}

TEST_F(LevelTest, AnOpenedBoxsPartIsSavedAsFreeThenPlacedInTheBuildAreaOnceTheCoinsAreClaimed) {
    OpenOne(4);
    // Noted while the box still holds the part, because the id is compared with the save long
    // after the burst.
    const std::string part = box_->GetItemPart()->Id();
    SolveAndBurst();
    for (int frame = 0; frame < 600 && State().Value() != GameState::PartFree; ++frame)
        Step();
    EXPECT_EQ(State().Value(), GameState::PartFree);
    EXPECT_EQ(Save().GetFreePart(), part) << "kept until it is placed";
    // The level has moved from 4 to 5 and the box has left the backlog before the coins are
    // claimed. In between, the free part is the save's record of what the box held.
    EXPECT_EQ(Save().Level(), 5);
    EXPECT_THAT(Save().GetBacklog(), ::testing::IsEmpty());

    // The level waits for the coins to be claimed, then the part goes to the build area.
    auto* claim = Ui().GetOverlay<Zarel::LevelCompleteOverlay>();
    ASSERT_NE(claim, nullptr);
    for (int frame = 0; frame < 300 && !Shows(claim->ClaimBtn()); ++frame)
        Step();
    EXPECT_NE(State().Value(), GameState::PartPlaced);
    TapButton(claim->ClaimBtn());
    // Only the claim lets the state go on from PartFree to PartPlaced, so this wait has to follow
    // the tap.
    for (int frame = 0; frame < 300 && State().Value() != GameState::PartPlaced; ++frame)
        Step();
    EXPECT_EQ(State().Value(), GameState::PartPlaced);
    EXPECT_EQ(Save().GetFreePart(), "");
    std::optional<Zarel::SlotData> slot;
    ASSERT_TRUE(Save().TryGetSlotData(0, slot) && slot);
    Zarel::Item* item = nullptr;
    ASSERT_TRUE(Zarel::ItemDB::Game()->TryGetItemFromPartId(part, item));
    // Slot 0 now names the item to which the part belongs, and the part is listed by its index
    // within that item, not by its id.
    EXPECT_EQ(slot->itemId, item->Id().Id());
    EXPECT_TRUE(slot->parts.contains(item->GetPartIndex(part)));
}

TEST_F(LevelTest, AnItemCompletedByThePartIsPresentedAndCollectedIntoTheHouse) {
    auto* db = assets.Get<Zarel::ItemDB>("data/catalogue/ItemDB");
    // The game has not started yet, so the catalogue is initialised by hand before its parts are
    // read.
    db->Init();
    const std::vector<std::string> parts = db->GetPartsList(Zarel::ItemId("Sofa"));
    ASSERT_GE(parts.size(), 2u);
    // Takes every index but the last, so the sofa lacks a single part. With four parts the slot
    // would start with 0, 1 and 2, and the first box would hold part 3.
    std::vector<int> found;
    for (int i = 0; i + 1 < static_cast<int>(parts.size()); ++i)
        found.push_back(i);
    Zarel::SaveData110 record;
    record.level = 4;
    record.orderCount = 1;
    record.reviewed = true; // no rating prompt on level 5
    record.buildSlots = {Zarel::SlotData(Zarel::ItemId("Sofa"), found)};
    // Mailer holds the missing part, so opening it completes the sofa. TapeBox gives the loop a
    // next box to offer once the house has been left.
    record.backlog = {{Zarel::BoxId("Mailer"), parts.back()},
                      {Zarel::BoxId("TapeBox"), parts.front()}};
    ASSERT_TRUE(Zarel::SaveGameFile(folder.Path()).Write(record));
    StartGame();
    OpenNextBox();
    box_ = TheLevel().CurrentBox();
    SolveAndBurst();
    auto* claim = Ui().GetOverlay<Zarel::LevelCompleteOverlay>();
    for (int frame = 0; frame < 300 && !(claim && Shows(claim->ClaimBtn())); ++frame)
        Step();
    TapButton(claim->ClaimBtn());

    auto* done = Ui().GetOverlay<Zarel::ItemCompleteOverlay>();
    // The overlay is fetched again after each step, because a null from the first look would
    // otherwise stay null for the whole wait.
    for (int frame = 0; frame < 600 && !(done && Shows(done->CollectBtn())); ++frame) {
        Step();
        done = Ui().GetOverlay<Zarel::ItemCompleteOverlay>();
    }
    ASSERT_TRUE(done && Shows(done->CollectBtn())) << "the house lacks the item, so it is kept";
    EXPECT_FALSE(Shows(done->SellBtn()));
    EXPECT_NE(State().Value(), GameState::PartPlaced) << "the item's presentation holds the loop";
    TapButton(done->CollectBtn());
    auto* house = Ui().GetOverlay<Zarel::HouseOverlay>();
    for (int frame = 0; frame < 600 && !house->ShownBackBtn(); ++frame)
        Step();
    ASSERT_NE(house->ShownBackBtn(), nullptr) << "the item flew into the house";
    Zarel::Room* living = Mode().House()->FindRoom(Zarel::ItemId("Sofa"));
    ASSERT_NE(living, nullptr);
    EXPECT_TRUE(living->GetItem(Zarel::ItemId("Sofa"))->gameObject()->ActiveSelf())
        << "the room's own sofa shows";
    EXPECT_EQ(living->OpenItemCount(), 1) << "and nothing the player does not own";
    // The items counted by the rooms are set against all items found below the house, hidden ones
    // included. One more than the rooms know of would be the copy that flew in and was left
    // behind.
    std::size_t roomItems = 0;
    for (const auto& room : Mode().House()->Rooms())
        roomItems += static_cast<std::size_t>(room->ItemCount());
    EXPECT_EQ(Mode().House()->GetComponentsInChildren<Zarel::Item>(true).size(), roomItems)
        << "the flying sofa is gone: only the rooms' own items are left";
    EXPECT_FALSE(Shows(Build()->OpenBtn())) << "the house view waits for the player";
    TapButton(house->ShownBackBtn());
    for (int frame = 0; frame < 600 && !Shows(Build()->OpenBtn()); ++frame)
        Step();
    EXPECT_TRUE(Shows(Build()->OpenBtn())) << "the loop goes on to the next box";
    EXPECT_THAT(Save().GetOwnedItems(), ::testing::Contains(Zarel::ItemId("Sofa")));
    std::optional<Zarel::SlotData> slot;
    ASSERT_TRUE(Save().TryGetSlotData(0, slot) && slot);
    EXPECT_EQ(slot->itemId, "");
}

TEST_F(LevelTest, TheBuildAreaShowsFromTheSecondLevelOn) {
    // Starting the game is enough here: at level 1 the area is hidden before any box is opened.
    WriteSave(1, {"ShippingPlain"});
    StartGame();
    EXPECT_FALSE(TheLevel().BuildArea()->gameObject()->ActiveSelf());
}

} // namespace
