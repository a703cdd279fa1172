/*
 * Tests the overlay that turns spare moves into coins when an item is freed, and the coin panel
 * that counts bursts. ShowOverlay fixes the moves switch, 40 coins per box and 200 saved coins,
 * then starts the game and opens the overlay. The tests change the shared count of moves left,
 * report the freed item and compare what is displayed with what is saved.
 */
#include "ui/MoveOverlay.h"

#include "framework/Values.h"
#include "support/CaseName.h"
#include "support/LevelScene.h"
#include "ui/CoinCounter.h"
#include "ui/CoinCounterPanel.h"
#include "ui/MoveCounter.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

class MoveOverlayTest : public Test::LevelScene {
protected:
    // A game between boxes on level 5 with 200 coins; the overlay shown over it.
    Zarel::MoveOverlay& ShowOverlay(bool movesSwitch) {
        sdk.remoteVariables.SetOverride("B_MOVES", movesSwitch);
        sdk.remoteVariables.SetOverride("I_COINS_PER_BOX", 40);
        Zarel::SaveData110 record;
        record.money = 200;
        WriteSave(5, {"Mailer"}, record);
        StartGame();
        auto* overlay = Ui().ShowOverlay<Zarel::MoveOverlay>();
        EXPECT_NE(overlay, nullptr);
        return *overlay;
    }
    // Writes the shared value asset, not the overlay, so the count reaches the display through its
    // listener.
    void SetMovesLeft(int moves) {
        assets.Get<Zarel::Base::IntValue>("data/values/movesLeft")->SetValue(moves);
    }
};

TEST_F(MoveOverlayTest, EverySpareMoveIsPaidAsABoxsCoinsAndTheOverlayCloses) {
    Zarel::MoveOverlay& overlay = ShowOverlay(true);
    EXPECT_TRUE(overlay.Counter()->gameObject()->ActiveSelf());
    EXPECT_FALSE(Shows(overlay.ClaimBtn()));
    SetMovesLeft(3);
    EXPECT_EQ(overlay.Counter()->CachedCount(), 3) << "the overlay's listener feeds its counter";
    // The claim button is hidden until the item is freed, so this has to come before the tap.
    overlay.OnItemFreed();
    TapButton(overlay.ClaimBtn());
    Step();
    EXPECT_FALSE(Shows(overlay.ClaimBtn())) << "one claim only";
    StepSeconds(6);
    // Three spare moves at 40 coins each add 120 to the 200 saved, giving 320, while the move
    // counter runs down to 0.
    EXPECT_EQ(Save().Money(), 200 + 3 * 40);
    EXPECT_EQ(overlay.Counter()->CachedCount(), 0);
    EXPECT_FALSE(Ui().IsOverlayActive<Zarel::MoveOverlay>());
    EXPECT_EQ(Mode().IngamePanel()->Coins()->Shown(), Save().Money());
}

TEST_F(MoveOverlayTest, WithoutSpareMovesTheFreedItemClosesIt) {
    Zarel::MoveOverlay& overlay = ShowOverlay(true);
    SetMovesLeft(0);
    // With no moves to pay for, the overlay closes within this call; no claim and no frame step
    // are needed.
    overlay.OnItemFreed();
    EXPECT_FALSE(Ui().IsOverlayActive<Zarel::MoveOverlay>());
    EXPECT_EQ(Save().Money(), 200);
}

TEST_F(MoveOverlayTest, TheCounterShowsOnlyWhileTheMovesSwitchIsOn) {
    Zarel::MoveOverlay& overlay = ShowOverlay(false);
    EXPECT_FALSE(overlay.Counter()->gameObject()->ActiveSelf());
}

TEST_F(MoveOverlayTest, TheCoinPanelCountsABurstOnTopOfWhatItIsCountingTo) {
    ShowOverlay(true);
    auto* panel = Ui().ShowOverlay<Zarel::CoinCounterPanel>();
    ASSERT_NE(panel, nullptr);
    panel->SetCount(30);
    const Engine::Vector2 from(100, 100);
    panel->RewardCoins(from, 10);
    // The second burst arrives while the first is still counting and must add to its target, not
    // to the number shown: 30 + 10 + 5 = 45. The 999 has no effect on that total.
    panel->RewardCoins(from, 5, 999);
    EXPECT_EQ(panel->Counter()->TotalOnDone(), 45) << "the end total given is not used";
    StepSeconds(5);
    EXPECT_FALSE(panel->Counter()->IsCounting());
    EXPECT_EQ(panel->Counter()->Shown(), 45);
    EXPECT_EQ(Save().Money(), 200) << "the panel only shows; it pays nothing";
}

} // namespace
