/*
 * Follows an order paid by a rewarded video through success and failure. The fixture turns the
 * first order on the screen into a video order, and the tests tap its video button and compare the
 * overlay, the save and the analytics afterwards.
 */
#include "orders/OrderData.h"
#include "support/LevelScene.h"
#include "ui/OrderButton.h"
#include "ui/OrderOverlay.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// The order screen with its first order paid by a rewarded video.
class OrderVideoTest : public Test::LevelScene {
protected:
    Zarel::OrderButton& OpenOrdersWithAVideoOrder() {
        WriteSave(4, {});
        StartGame();
        TapButton(Build()->OrderBtn());
        StepSeconds(0.3f);
        Zarel::OrderButton* first = Ui().GetOverlay<Zarel::OrderOverlay>()->Buttons().front();
        // The button was already set up with another way to pay, so Init has to run again with the
        // same order before it shows the video button.
        first->Data()->paymentOption = Zarel::OrderData::PaymentOption::RVOnly;
        first->Init(first->Data());
        Step();
        return *first;
    }
};

TEST_F(OrderVideoTest, AnOrderPaidByAVideoIsTakenOnceTheVideoHasPaid) {
    Zarel::OrderButton& order = OpenOrdersWithAVideoOrder();
    EXPECT_FALSE(Shows(order.PriceButton()));
    const int money = Save().Money();
    TapButton(order.RvButton());
    Step();
    EXPECT_TRUE(Ui().IsOverlayActive<Zarel::OrderOverlay>()) << "the video is playing";
    // Runs half a second past the advert's length, so the reward has arrived when the checks
    // start.
    StepSeconds(Engine::Adverts::DefaultSeconds + 0.5f);
    EXPECT_FALSE(Ui().IsOverlayActive<Zarel::OrderOverlay>());
    // The count stands at 1 before the order, as the failing case below confirms, so 2 means
    // exactly one order was taken.
    EXPECT_EQ(Save().OrderCount(), 2);
    EXPECT_EQ(Save().Money(), money) << "a video order costs no coins";
    bool suggested = false;
    for (const Engine::AnalyticsEvent& e : sdk.analytics.Events())
        suggested = suggested || (e.kind == Engine::AnalyticsEventKind::SuggestedRewardedAd &&
                                  e.name == order.Data()->title + "_Pack");
    EXPECT_TRUE(suggested);
}

TEST_F(OrderVideoTest, AVideoThatFailsTakesNothingAndOffersTheOrderAgain) {
    Zarel::OrderButton& order = OpenOrdersWithAVideoOrder();
    // Set after the screen is open, so only the showing of the video fails.
    sdk.remoteVariables.SetOverride("SDK_AD_SHOW_FAILS", true);
    TapButton(order.RvButton());
    Step(2);
    sdk.remoteVariables.ClearOverrides();
    EXPECT_TRUE(Ui().IsOverlayActive<Zarel::OrderOverlay>());
    EXPECT_EQ(Save().OrderCount(), 1);
    EXPECT_TRUE(order.RvButton()->interactable());
}

} // namespace
