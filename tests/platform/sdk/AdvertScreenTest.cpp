/*
 * Plays adverts by moving their clock by hand, and hands presses to the screen that lies over the
 * game. Counters fed by the advert events tell a test whether a video paid, was closed or was
 * clicked, while the return value of TakesPress tells whether the game would have seen the press.
 */
#include "platform/sdk/AdvertScreen.h"

#include "platform/sdk/Sdk.h"
#include "platform/ui/UiDrawList.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

const Vector2 Viewport{540, 960};

class AdvertScreenTest : public ::testing::Test {
protected:
    AdvertScreenTest() {
        // Keeps an advert up after its time has run, so that there is still something for the
        // close button to close.
        sdk.adverts.SetClosesByItself(false);
        sdk.adverts.rewarded.AddListener([this](const AdvertInfo&) { ++rewards; });
        sdk.adverts.rewardedClosed.AddListener([this](const AdvertInfo&) { ++closes; });
    }
    // A whole video passes in one call, without any real waiting.
    void Play(float seconds) { sdk.adverts.Advance(seconds); }

    Sdk sdk;
    int rewards = 0;
    int closes = 0;
};

TEST_F(AdvertScreenTest, InTheWindowAVideoWaitsForItsCloseButtonAndPaysOnlyWhenItHasRun) {
    sdk.adverts.ShowRewardedVideo("CoinsForRv");
    // One second beyond the full length, so the reward is due. It is counted before the video is
    // closed, which shows that closing is not what pays.
    Play(Adverts::DefaultSeconds + 1);
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(sdk.adverts.IsShowing()) << "the viewer closes it";
    // The point is taken from the button's own rectangle for the same viewport, so the test holds
    // wherever the button lies.
    EXPECT_TRUE(AdvertScreen::TakesPress(sdk.adverts, Viewport,
                                         AdvertScreen::CloseButton(Viewport).Center()));
    EXPECT_FALSE(sdk.adverts.IsShowing());
    EXPECT_EQ(closes, 1);
}

TEST_F(AdvertScreenTest, ClosingAVideoBeforeItsEndForfeitsTheReward) {
    sdk.adverts.ShowRewardedVideo("CoinsForRv");
    Play(1);
    AdvertScreen::TakesPress(sdk.adverts, Viewport, AdvertScreen::CloseButton(Viewport).Center());
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(closes, 1);
}

TEST_F(AdvertScreenTest, APressElsewhereClicksTheAdvertAndNoPressReachesTheGameWhileItShows) {
    int clicks = 0;
    sdk.adverts.rewardedClicked.AddListener([&](const AdvertInfo&) { ++clicks; });
    // (270, 480) is the middle of the 540 by 960 viewport, away from the close button.
    EXPECT_FALSE(AdvertScreen::TakesPress(sdk.adverts, Viewport, {270, 480}))
        << "no advert: the game's press";
    sdk.adverts.ShowRewardedVideo("CoinsForRv");
    Play(1);
    EXPECT_TRUE(AdvertScreen::TakesPress(sdk.adverts, Viewport, {270, 480}));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(sdk.adverts.IsShowing());
}

TEST_F(AdvertScreenTest, TheBannerAndTheAdvertAreDrawnOverTheInterface) {
    UiDrawList list;
    AdvertScreen::Append(sdk.adverts, Viewport, list);
    EXPECT_TRUE(list.Commands().empty());
    sdk.adverts.LoadBanner();
    sdk.adverts.ShowBanner();
    sdk.adverts.ShowInterstitial("LvlStart");
    Play(1.2f);
    AdvertScreen::Append(sdk.adverts, Viewport, list);
    // Only the presence of the two texts is checked, not their order among the commands.
    bool countdown = false, banner = false;
    for (const UiDrawCommand& c : list.Commands()) {
        countdown = countdown || c.text == "4 s";
        banner = banner || c.text == "Advert banner";
    }
    EXPECT_TRUE(countdown);
    EXPECT_TRUE(banner);
}

} // namespace
} // namespace Engine
