/*
 * Opens and closes the order screen twice without buying, checking that the order button returns
 * and the backlog stays empty each time.
 */
#include "ui/OrderOverlay.h"

#include "support/LevelScene.h"

#include <gtest/gtest.h>

namespace {

class OrderOverlayTest : public Test::LevelScene {};

TEST_F(OrderOverlayTest, ClosingTheScreenOffersTheOrderAgainAndItOpensAgain) {
    Zarel::SaveData110 record;
    record.reviewed = true;
    WriteSave(4, {}, record);
    StartGame();
    for (int round = 0; round < 2; ++round) {
        // Waits for the button for at most 120 frames. The limit keeps a button that never appears
        // from hanging the test; the checks after the tap then fail instead.
        for (int frame = 0; frame < 120 && !Shows(Build()->OrderBtn()); ++frame)
            Step();
        TapButton(Build()->OrderBtn());
        StepSeconds(0.5f);
        auto* orders = Ui().GetOverlay<Zarel::OrderOverlay>();
        ASSERT_TRUE(orders && Ui().IsOverlayActive<Zarel::OrderOverlay>()) << "round " << round;
        TapButton(orders->CloseBtn());
        Step(2);
        EXPECT_FALSE(Ui().IsOverlayActive<Zarel::OrderOverlay>());
        EXPECT_TRUE(Shows(Build()->OrderBtn())) << "round " << round;
        EXPECT_TRUE(Save().BacklogIsEmpty()) << "nothing was ordered";
    }
}

} // namespace
