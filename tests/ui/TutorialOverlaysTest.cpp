/*
 * Shows the key, coin and hand overlays and the rotate hint in a running game and checks how each
 * reacts to its button, the pointer or the game state. Each test writes a save for the level it
 * needs, starts the game, triggers the overlay or opens a box, and steps a frame before looking.
 */
#include "platform/input/Pointer.h"
#include "platform/ui/UiText.h"
#include "support/LevelScene.h"
#include "ui/BoxCoinOverlay.h"
#include "ui/HandOverlay.h"
#include "ui/IngameWorldProgress.h"
#include "ui/KeyOverlay.h"
#include "ui/PuzzleSubPanel.h"
#include "ui/ingameWorldProgressPrize.h"

#include <gtest/gtest.h>

namespace {

class TutorialOverlaysTest : public Test::LevelScene {
protected:
    void TearDown() override {
        // The pointer is static state, so it is released here; otherwise a press left by a failed
        // hand test would carry over into the next one.
        Engine::Pointer::Set({0, 0}, false);
        LevelScene::TearDown();
    }
};

TEST_F(TutorialOverlaysTest, TheKeyOverlayCelebratesThePrizeUntilTheKeyIsUsed) {
    WriteSave(11, {"Mailer"});
    StartGame();
    Zarel::IngamePanel& panel = *Mode().IngamePanel();
    panel.SetAsMain(10, true);
    auto* key = Ui().ShowOverlay<Zarel::KeyOverlay>();
    ASSERT_NE(key, nullptr);
    Step();
    EXPECT_TRUE(panel.WorldProgress()->Prize()->IsAnimating());
    EXPECT_FALSE(Shows(panel.OptionsBtn())) << "the key view has no options";
    TapButton(key->UseBtn());
    Step();
    EXPECT_FALSE(Ui().IsOverlayActive<Zarel::KeyOverlay>());
}

TEST_F(TutorialOverlaysTest, TheBoxCoinOverlayShowsItsAmountAndCollectCloses) {
    WriteSave(4, {"Mailer"});
    StartGame();
    auto* coins = Ui().ShowOverlay<Zarel::BoxCoinOverlay>();
    ASSERT_NE(coins, nullptr);
    coins->Init(120);
    Step();
    bool shown = false;
    // Any label may carry the amount, so the test does not depend on how the overlay is laid out.
    for (Engine::UiText* label : coins->GetComponentsInChildren<Engine::UiText>())
        shown = shown || label->Text() == "120";
    EXPECT_TRUE(shown);
    TapButton(coins->CollectBtn());
    Step();
    EXPECT_FALSE(Ui().IsOverlayActive<Zarel::BoxCoinOverlay>());
}

TEST_F(TutorialOverlaysTest, TheHandFollowsThePointerAndPressesWithIt) {
    WriteSave(4, {"Mailer"});
    StartGame();
    auto* hand = Ui().ShowOverlay<Zarel::HandOverlay>();
    ASSERT_NE(hand, nullptr);
    const Engine::Vector2 at{200, 300};
    Engine::Pointer::Set(at, true);
    Step();
    const Engine::Rect r =
        hand->transform()->Find("Hand")->GetComponent<Engine::UiRect>()->ScreenRect();
    // Only the horizontal centre is compared, so the hand's middle must lie within one pixel of x
    // = 200.
    EXPECT_NEAR(r.x + r.width * 0.5f, at.x, 1.0f);
    EXPECT_TRUE(hand->Pressed());
    Engine::Pointer::Set(at, false);
    Step();
    EXPECT_FALSE(hand->Pressed());
}

TEST_F(TutorialOverlaysTest, TheRotateHintShowsOnLevelTwoUntilTheBoxIsSolved) {
    WriteSave(2, {"Mailer"});
    StartGame();
    OpenNextBox();
    auto* puzzle = Mode().IngamePanel()->GetSubPanel<Zarel::PuzzleSubPanel>();
    ASSERT_TRUE(puzzle->RotateTutorial()->ActiveInHierarchy());
    // Sets the state directly instead of solving the puzzle, as the hint is expected to depend on
    // the state alone.
    State().SetValue(Zarel::GameState::Solved);
    Step();
    EXPECT_FALSE(puzzle->RotateTutorial()->ActiveInHierarchy());
}

} // namespace
