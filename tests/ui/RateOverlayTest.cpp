/*
 * Answers the rating prompt in each possible way and checks that the answer is saved, the prompt
 * closes and the store's review opens only when it should. Each case sets the review outcome
 * before the game starts, shows the prompt and taps one of its two buttons.
 */
#include "ui/RateOverlay.h"

#include "support/CaseName.h"
#include "support/LevelScene.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

struct AnswerCase {
    const char* name;
    bool rateNow;
    bool reviewFails;
    // How many times the review is expected to launch. Tapping "rate now" gives 1, but 0 when the
    // review fails; even then the prompt closes and counts as answered.
    int launches;
    friend void PrintTo(const AnswerCase& c, std::ostream* out) { *out << c.name; }
};

class RateOverlayTest : public Test::LevelScene,
                        public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(RateOverlayTest, EitherAnswerIsRememberedAndClosesThePrompt) {
    if (GetParam().reviewFails) sdk.remoteVariables.SetOverride("SDK_REVIEW_FAILS", true);
    StartGame();
    Zarel::RateOverlay* rate = Ui().ShowOverlay<Zarel::RateOverlay>();
    Step();
    ASSERT_TRUE(Ui().IsOverlayActive<Zarel::RateOverlay>());
    EXPECT_EQ(sdk.review.RequestCount(), 1) << "showing asks the store for a review flow";
    TapButton(GetParam().rateNow ? rate->RateNowBtn() : rate->LaterBtn());
    Step(3);
    EXPECT_TRUE(Save().HasReviewed());
    EXPECT_EQ(sdk.review.LaunchCount(), GetParam().launches);
    EXPECT_FALSE(Ui().IsOverlayActive<Zarel::RateOverlay>()) << "the loop goes on";
}

INSTANTIATE_TEST_SUITE_P(Answers, RateOverlayTest,
                         ::testing::Values(AnswerCase{"RateNow", true, false, 1},
                                           AnswerCase{"Later", false, false, 0},
                                           AnswerCase{"RateNowWithoutAReview", true, true, 0}),
                         Testing::CaseName());

} // namespace
