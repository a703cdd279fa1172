/*
 * Checks when the advert layer lets an interstitial through, what a rewarded video pays, and what
 * happens when an advert is missing, fails or is switched off. The tests step simulated time over
 * a simulated SDK and count callbacks, because a caller that waits for its callback has to get one
 * even if no advert was shown. Interstitials are held back by a gate measured either in seconds or
 * in levels; a shown interstitial restarts it, and a rewarded video sets a cooldown of its own.
 * The last test covers a second advert class that answers at once.
 */
#include "monetisation/ZarelAdsNubo.h"
#include "platform/sdk/Sdk.h"
#include "support/CaseName.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Zarel {
namespace {

using ::testing::ElementsAre;

// An advert layer over a fresh SDK, on simulated time: each Step is 1/60 s.
class ZarelAdsTest : public Test::EngineTest {
protected:
    ZarelAdsTest() {
        // Initialised before the layer is made, so the tests start with a ready SDK.
        sdk.Initialize();
        ads = std::make_unique<ZarelAdsNubo>();
        // The level is asked for through a callback, so a test can change savedLevel after the
        // layer has been built.
        ads->SetLevelSource([this] { return savedLevel; });
    }

    // Asks for an interstitial and reports whether the SDK was asked to show it; the done
    // callback's runs are counted in `doneRuns`.
    bool RequestInterstitial(int level) {
        // A refusal shows as no new show request. True means only that the SDK was asked: the
        // advert may still fail to load or to show.
        const std::size_t before = sdk.adverts.ShowRequests().size();
        ads->ShowInterstitial(level, "LvlStart", [this] { ++doneRuns; });
        return sdk.adverts.ShowRequests().size() > before;
    }
    // Plays a rewarded video to its end and counts its callbacks.
    void WatchRewarded() {
        ads->ShowRewardVideo(
            "NineSlot", [this] { ++successRuns; }, [this] { ++failRuns; });
        // Half a second more than the video's length, so its closing callbacks have run on return.
        StepSeconds(Engine::Adverts::DefaultSeconds + 0.5f);
    }
    void PlayAdvertOut() { StepSeconds(Engine::Adverts::DefaultSeconds + 0.5f); }

    Engine::Sdk sdk;
    // Puts this SDK in use for as long as the fixture lives. Members are destroyed in reverse
    // order, so the advert layer goes first, then the scope, then the SDK; keep them declared in
    // this order.
    Engine::Sdk::Scope scope{sdk};
    std::unique_ptr<ZarelAdsNubo> ads;
    int savedLevel = 7;
    int doneRuns = 0;
    int successRuns = 0;
    int failRuns = 0;
};

TEST_F(ZarelAdsTest, TheFirstInterstitialBeforeTheIntervalHasRunIsRefusedAndCompletesAtOnce) {
    // 45 s is the interval between interstitials and 70 s the cooldown after a rewarded video. The
    // request at 44 s is refused and the one at 45.5 s passes; if the refusal restarted the gate,
    // the next would have to wait until 89 s.
    ads->UseTimeBasedISInterval(45, 70);
    StepSeconds(44);
    EXPECT_FALSE(RequestInterstitial(10));
    EXPECT_EQ(doneRuns, 1);
    StepSeconds(1.5f);
    EXPECT_TRUE(RequestInterstitial(10)) << "a refused request does not delay the next one";
    EXPECT_EQ(doneRuns, 1) << "the done callback waits for the advert";
    PlayAdvertOut();
    EXPECT_EQ(doneRuns, 2);
}

TEST_F(ZarelAdsTest, AShownInterstitialRestartsTheTimeGate) {
    ads->UseTimeBasedISInterval(30, 30);
    StepSeconds(31);
    ASSERT_TRUE(RequestInterstitial(3));
    PlayAdvertOut();
    // 20 s after the advert the 30 s are not over. With 11 more at least 31 s have passed since it
    // was shown.
    StepSeconds(20);
    EXPECT_FALSE(RequestInterstitial(4));
    StepSeconds(11);
    EXPECT_TRUE(RequestInterstitial(5));
}

TEST_F(ZarelAdsTest, TheLevelGateCountsFromTheLevelBeforeTheFirstRequest) {
    // An interval of one level, and two after a video. The first request counts from level 11, so
    // 12 - 11 = 1 passes. From then on the count starts at 12: asking again at 12 gives 0 and is
    // refused, while 13 gives 1.
    ads->UseLevelBasedISInterval(1, 2);
    EXPECT_TRUE(RequestInterstitial(12)) << "the first request passes a level interval of 1";
    PlayAdvertOut();
    EXPECT_FALSE(RequestInterstitial(12));
    EXPECT_EQ(doneRuns, 2) << "the refused request completed at once";
    EXPECT_TRUE(RequestInterstitial(13));
}

TEST_F(ZarelAdsTest, ARewardedVideoKeepsInterstitialsAwayForItsCooldownEvenLongAfterTheLast) {
    ads->UseTimeBasedISInterval(45, 70);
    // Far beyond the 45 s interval, so the refusal after the video can come only from its 70 s
    // cooldown.
    StepSeconds(200);
    WatchRewarded();
    StepSeconds(60);
    EXPECT_FALSE(RequestInterstitial(8)) << "70 s have not passed since the video";
    StepSeconds(10.5f);
    EXPECT_TRUE(RequestInterstitial(8));
}

TEST_F(ZarelAdsTest, ARewardedVideoKeepsInterstitialsAwayForItsLevelCooldown) {
    ads->UseLevelBasedISInterval(1, 2);
    // The video is noted at level 20, taken from the level source. At 21 one level has passed,
    // short of the cooldown of 2; at 22 it is reached.
    savedLevel = 20;
    WatchRewarded();
    EXPECT_FALSE(RequestInterstitial(21));
    EXPECT_TRUE(RequestInterstitial(22));
}

TEST_F(ZarelAdsTest, AGrantedRewardedVideoSucceedsOnceAndNeverFails) {
    WatchRewarded();
    EXPECT_EQ(successRuns, 1);
    EXPECT_EQ(failRuns, 0);
}

TEST_F(ZarelAdsTest, SuccessArrivesOnlyAfterTheVideoHasPlayed) {
    ads->ShowRewardVideo(
        "NineSlot", [this] { ++successRuns; }, [this] { ++failRuns; });
    // Halfway through, the outcome is still open, so neither callback may have run; the sum below
    // checks both at once.
    StepSeconds(Engine::Adverts::DefaultSeconds / 2);
    EXPECT_TRUE(sdk.adverts.IsShowing());
    EXPECT_FALSE(ads->IsRewardedVideoReady()) << "one video at a time";
    EXPECT_EQ(successRuns + failRuns, 0);
}

// One way for a video to fail, given as the remote variable that brings it about and the value it
// needs.
struct FailureCase {
    const char* name;
    const char* setting;
    bool value;
    friend void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }
};

class RewardedFailureTest : public ZarelAdsTest,
                            public ::testing::WithParamInterface<FailureCase> {};

TEST_P(RewardedFailureTest, AFailedVideoPaysNothingAndFailsOnce) {
    // Set after the SDK was initialised, so the failure has to take effect at the time of the
    // request.
    sdk.remoteVariables.SetOverride(GetParam().setting, GetParam().value);
    WatchRewarded();
    EXPECT_EQ(successRuns, 0);
    EXPECT_EQ(failRuns, 1);
    EXPECT_FALSE(sdk.adverts.IsShowing()) << "the loop goes on";
}

INSTANTIATE_TEST_SUITE_P(Failures, RewardedFailureTest,
                         ::testing::Values(FailureCase{"NoneAvailable", "SDK_RV_AVAILABLE", false},
                                           FailureCase{"ShowFails", "SDK_AD_SHOW_FAILS", true},
                                           FailureCase{"ClosedEarly", "SDK_RV_CLOSED_EARLY", true}),
                         Testing::CaseName());

TEST_F(ZarelAdsTest, WithoutAReadySdkNoRewardedVideoIsReadyAndTheAdvertsAreWiredOnceItIs) {
    Engine::Sdk late;
    // This scope puts the uninitialised SDK in place of the fixture's, so the layer below is built
    // before its SDK is ready.
    Engine::Sdk::Scope lateScope{late};
    ZarelAdsNubo waiting;
    EXPECT_FALSE(waiting.IsRewardedVideoReady());
    late.Initialize();
    // The layer picks up the readiness during a frame, so one step is needed after Initialize.
    Step();
    EXPECT_TRUE(waiting.IsRewardedVideoReady());
    EXPECT_TRUE(late.adverts.IsBannerShown()) << "the banner loads once the SDK is ready";
}

TEST_F(ZarelAdsTest, AnInterstitialThatFailsToShowCompletesAndCountsAsShown) {
    ads->UseTimeBasedISInterval(30, 30);
    StepSeconds(31);
    sdk.remoteVariables.SetOverride("SDK_AD_SHOW_FAILS", true);
    ASSERT_TRUE(RequestInterstitial(3));
    // One frame is enough, as a failed show calls back without waiting for the advert's length.
    Step();
    EXPECT_EQ(doneRuns, 1);
    sdk.remoteVariables.ClearOverrides();
    EXPECT_FALSE(RequestInterstitial(4)) << "the failed one restarted the time gate";
}

TEST_F(ZarelAdsTest, AnInterstitialThatDidNotLoadCompletesWithoutTouchingTheTimers) {
    ads->UseTimeBasedISInterval(30, 30);
    StepSeconds(31);
    sdk.remoteVariables.SetOverride("SDK_IS_LOAD_FAILS", true);
    ASSERT_TRUE(RequestInterstitial(3));
    Step();
    EXPECT_EQ(doneRuns, 1);
    sdk.remoteVariables.ClearOverrides();
    // Passes where the failed show of the test above was refused: nothing was loaded, so the gate
    // was not restarted and the 31 s still count.
    EXPECT_TRUE(RequestInterstitial(4));
}

TEST_F(ZarelAdsTest,
       WithNonRewardedAdvertsOffInterstitialsCompleteAtOnceTheBannerHidesAndVideosStillPlay) {
    // With all intervals at zero no gate can refuse, so the refusal below comes from the switch
    // alone.
    ads->SetISIntervalAndRvCooldown(0, 0, 0, 0);
    Step();
    ASSERT_TRUE(sdk.adverts.IsBannerShown());
    ads->SetShowsNonRewardAds(false);
    EXPECT_FALSE(sdk.adverts.IsBannerShown());
    EXPECT_FALSE(RequestInterstitial(9));
    EXPECT_EQ(doneRuns, 1);
    // Asking for the banner must not bring it back while these adverts are off.
    ads->ShowBanner("Main");
    EXPECT_FALSE(sdk.adverts.IsBannerShown());
    WatchRewarded();
    EXPECT_EQ(successRuns, 1);
}

TEST_F(ZarelAdsTest, SuggestingAVideoReportsItsPlacementAndEveryAdvertIsReported) {
    // Gives the banner a frame to load, so its event comes ahead of the suggestion.
    Step();
    ads->SuggestRewardedVideo("AutoBuild");
    WatchRewarded();
    std::vector<std::string> reported;
    for (const Engine::AnalyticsEvent& e : sdk.analytics.Events())
        reported.push_back(e.name);
    // ElementsAre fixes the order and allows nothing extra. The suggestion is reported under its
    // bare placement name, while the video's four events carry the placement that was played,
    // which need not be the one suggested.
    EXPECT_THAT(reported,
                ElementsAre("Banner:Loaded:", "AutoBuild", "RewardedVideo:Shown:NineSlot",
                            "RewardedVideo:Started:NineSlot", "RewardedVideo:Rewarded:NineSlot",
                            "RewardedVideo:Closed:NineSlot"));
}

TEST(ZarelAdsDummy, EveryInterstitialCompletesAndEveryVideoSucceedsAtOnce) {
    // No SDK is set up and no time is stepped, so the callbacks have to run inside the calls
    // themselves.
    ZarelAdsDummy ads;
    int done = 0, success = 0, fail = 0;
    ads.ShowInterstitial(5, "LvlStart", [&] { ++done; });
    EXPECT_TRUE(ads.IsRewardedVideoReady());
    ads.ShowRewardVideo(
        "NineSlot", [&] { ++success; }, [&] { ++fail; });
    EXPECT_EQ(done, 1);
    EXPECT_EQ(success, 1);
    EXPECT_EQ(fail, 0);
}

} // namespace
} // namespace Zarel
