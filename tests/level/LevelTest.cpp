#include "level/Level.h"

#include <gtest/gtest.h>

#include "box/BoxSolver.h"
#include "build/ItemBuildArea.h"
#include "framework/Values.h"
#include "support/CaseName.h"
#include "support/LevelScene.h"
#include "ui/TutorialTapOverlay.h"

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
        Zarel::BoxSolver solver(*box_, fingers);
        const auto tap = solver.NextTap();
        ASSERT_TRUE(tap.has_value());
        ASSERT_TRUE(fingers.TapAt(tap->point));
        solver.WaitUntilSettled();
    }

    float Progress() { return assets.Get<Zarel::Base::FloatValue>("data/values/boxProgress")->Value(); }
    int MovesLeft() { return assets.Get<Zarel::Base::IntValue>("data/values/movesLeft")->Value(); }

    Zarel::Box* box_ = nullptr;
};

TEST_F(LevelTest, AFivePartBoxIsTwoSeventhsDoneAfterTwoFoldsFourSeventhsWhenSolvedAndDoneAfterThreeFoamTaps) {
    WriteSave(4, {"ShippingPlain"});
    StartGame();
    TapButton(Build()->OpenBtn());
    box_ = TheLevel().CurrentBox();
    ASSERT_NE(box_, nullptr);
    // Without its side walls the box keeps five parts: the bottom, two walls, two flaps.
    for (const char* wall : {"Bottom/LeftWall", "Bottom/RightWall"}) runtime.Destroy(box_->transform()->Find(wall)->gameObject());
    for (int frame = 0; frame < 300 && !TheLevel().IsBoxPlayable(); ++frame) Step();
    StepSeconds(1);
    ASSERT_EQ(box_->TotalPartCount(), 5);

    // A flap's tap folds the flap and then lays its wall onto the bottom: two folds.
    FoldOnce();
    ASSERT_EQ(TheLevel().FoldsMade(), 2);
    EXPECT_FLOAT_EQ(Progress(), 2.0f / 7.0f);
    while (!box_->IsSolved()) FoldOnce();
    EXPECT_EQ(TheLevel().FoldsMade(), 4);
    EXPECT_EQ(State().Value(), GameState::Solved);
    EXPECT_FLOAT_EQ(Progress(), 4.0f / 7.0f);
    TheLevel().OnStyroProgress(3);
    EXPECT_FLOAT_EQ(Progress(), 1.0f);
    EXPECT_TRUE(assets.Get<Zarel::Base::BoolValue>("data/values/boxCompleted")->Value());
}

TEST_F(LevelTest, AFoldIsCountedOnlyWhileTheBoxIsPlayed) {
    OpenOne(4);
    FoldOnce();
    const int folded = TheLevel().FoldsMade();
    ASSERT_GT(folded, 0);
    const float progress = Progress();
    auto* folds = assets.Get<Zarel::BoxPartEvent>("data/values/onFoldStarted");
    for (GameState state : {GameState::Solved, GameState::PartFree, GameState::PartPlaced, GameState::Start}) {
        SCOPED_TRACE(static_cast<int>(state));
        State().SetValue(state);
        folds->SetValue(nullptr);
        EXPECT_EQ(TheLevel().FoldsMade(), folded);
        EXPECT_FLOAT_EQ(Progress(), progress);
    }
    State().SetValue(GameState::Ingame);
    folds->SetValue(nullptr);
    EXPECT_EQ(TheLevel().FoldsMade(), folded + 1);
}

TEST_F(LevelTest, EveryBoxGrantsItsMinimumMovesAndThreeMoreAndMovesStopAtZero) {
    OpenOne(4);
    EXPECT_EQ(MovesLeft(), box_->MinMoves() + Zarel::Level::ExtraMoves);
    auto* moves = assets.Get<Zarel::Base::IntValue>("data/values/movesLeft");
    moves->SetValue(1);
    FoldOnce();
    EXPECT_EQ(MovesLeft(), 0);
    FoldOnce();
    EXPECT_EQ(MovesLeft(), 0);
}

struct TutorialCase {
    const char* name;
    int level;
    bool shown;
    friend void PrintTo(const TutorialCase& c, std::ostream* out) { *out << c.name; }
};

class TapTutorialTest : public LevelTest, public ::testing::WithParamInterface<TutorialCase> {};

TEST_P(TapTutorialTest, ASolvedBoxTeachesTheFoamTapOnTheFirstThreeLevelsOnly) {
    OpenOne(GetParam().level);
    while (!box_->IsSolved()) FoldOnce();
    EXPECT_EQ(Ui().IsOverlayActive<Zarel::TutorialTapOverlay>(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Levels, TapTutorialTest,
                         ::testing::Values(TutorialCase{"Level3", 3, true}, TutorialCase{"Level4", 4, false}),
                         Testing::CaseName());

TEST_F(LevelTest, TheBuildAreaShowsFromTheSecondLevelOn) {
    WriteSave(1, {"ShippingPlain"});
    StartGame();
    EXPECT_FALSE(TheLevel().BuildArea()->gameObject()->ActiveSelf());
}

} // namespace
