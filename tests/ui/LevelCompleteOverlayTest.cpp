/*
 * Covers the claim at the end of a level, from its arithmetic to the money saved. The first tests
 * call the overlay's static rules for the amount, the timing multiplier and the choice of offer,
 * and need no scene. The rest let a bot play a real level up to the claim through PlayToTheClaim,
 * then tap the buttons themselves. They note the money and the total before tapping and compare
 * the save afterwards, once the advert and the coins have had time to finish.
 */
#include "ui/LevelCompleteOverlay.h"

#include "bot/AutoplayBot.h"
#include "monetisation/ZarelAds.h"
#include "platform/sdk/Adverts.h"
#include "support/CaseName.h"
#include "support/LevelScene.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

struct ClaimCase {
    std::string name;
    int level;
    int money;
    int amount;
    int paid;
};

class ClaimPaid : public ::testing::TestWithParam<ClaimCase> {};

TEST_P(ClaimPaid, TheTopUpLevelLeavesThePlayerWithSevenHundredFifty) {
    const ClaimCase& c = GetParam();
    EXPECT_EQ(Zarel::LevelCompleteOverlay::ClaimAmount(c.level, c.money, c.amount), c.paid);
}

// Level 6 tops the player up to 750: with 100 coins it pays 750 - 100 = 650 in place of 20. With
// 740 and a claim of 40 the sum is 780, already past the mark, so 40 stays 40. Level 7 and a
// player with 2000 get the plain amount.
INSTANTIATE_TEST_SUITE_P(Claims, ClaimPaid,
                         ::testing::Values(ClaimCase{"TopUp", 6, 100, 20, 650},
                                           ClaimCase{"DoubledNotTopped", 6, 740, 40, 40},
                                           ClaimCase{"OtherLevel", 7, 100, 20, 20},
                                           ClaimCase{"Rich", 6, 2000, 20, 20}),
                         Testing::CaseName());

} // namespace

namespace {

struct TimingCase {
    std::string name;
    float x;
    int multiplier;
};

class TimingGame : public ::testing::TestWithParam<TimingCase> {};

TEST_P(TimingGame, TheCloserToTheCentreTheMoreItPays) {
    EXPECT_EQ(Zarel::LevelCompleteOverlay::TimingMultiplier(GetParam().x), GetParam().multiplier);
}

// The distance from the centre counts and the side does not. Below 50 pays 5, from 50 up to 150
// pays 3, and from 150 on pays 2; the limits belong to the lower band, so 50 itself pays 3 and 150
// pays 2.
INSTANTIATE_TEST_SUITE_P(
    Stops, TimingGame,
    ::testing::Values(TimingCase{"Centre", 0, 5}, TimingCase{"InsideFifty", -49.9f, 5},
                      TimingCase{"OnFifty", 50, 3}, TimingCase{"Hundred", 100, 3},
                      TimingCase{"OnHundredFifty", 150, 2}, TimingCase{"FarLeft", -160, 2}),
    Testing::CaseName());

// The arguments are the level, whether a video is ready, and a switch that offers timing on other
// levels too. Level 9 divides by three and level 10 does not, yet the switch turns 10 on. Without
// a video the answer is no, even with both in favour.
TEST(LevelCompleteOffers, EveryThirdLevelOffersTimingWhenAVideoIsReady) {
    EXPECT_TRUE(Zarel::LevelCompleteOverlay::OffersTiming(9, true, false));
    EXPECT_FALSE(Zarel::LevelCompleteOverlay::OffersTiming(10, true, false));
    EXPECT_TRUE(Zarel::LevelCompleteOverlay::OffersTiming(10, true, true));
    EXPECT_FALSE(Zarel::LevelCompleteOverlay::OffersTiming(9, false, true));
}

class LevelCompleteOverlayTest : public Test::LevelScene {
protected:
    // Plays the level on `level` up to its claim, with the interstitial configuration given.
    Zarel::LevelCompleteOverlay& PlayToTheClaim(int level, int isConfig, int money = 0) {
        // The overrides are set before StartGame, so the whole level is played under them.
        sdk.remoteVariables.SetOverride("I_IS_CONFIG", isConfig);
        // The pacing gate lets every interstitial through, so that only the claim decides.
        sdk.remoteVariables.SetOverride("I_FIRST_IS", 0);
        sdk.remoteVariables.SetOverride("I_IS_INTERVAL", 0);
        sdk.remoteVariables.SetOverride("I_RV_COOLDOWN", 0);
        Zarel::SaveData110 record;
        record.reviewed = true;
        record.money = money;
        WriteSave(level, {"Mailer", "TapeBox"}, record);
        StartGame();
        Zarel::AutoplayBot player(runtime, true);
        player.SetWatchesClaimVideos(false); // the test takes the claim
        Zarel::AutoplayLevel played;
        EXPECT_TRUE(player.PlayLevel(played));
        auto* claim = Ui().GetOverlay<Zarel::LevelCompleteOverlay>();
        // The claim button appears some time after the bot has finished; the cap of 300 frames
        // keeps a missing button from looping forever.
        for (int frame = 0; frame < 300 && !Shows(claim->ClaimBtn()); ++frame)
            Step();
        return *claim;
    }
    // The interstitials the SDK was asked to show for the placement.
    int Requests(const std::string& placement) {
        // Matching both the kind and the placement keeps rewarded videos, and interstitials asked
        // for elsewhere, out of the count.
        int count = 0;
        for (const Engine::AdvertInfo& advert : sdk.adverts.ShowRequests())
            count +=
                advert.kind == Engine::AdvertKind::Interstitial && advert.placement == placement
                    ? 1
                    : 0;
        return count;
    }
};

TEST_F(LevelCompleteOverlayTest, WithoutARewardedVideoTheDoubleOfferShowsButTakesNoTap) {
    // Set before the level is played, because the claim has chosen its offer by the time
    // PlayToTheClaim returns. Level 4 is not a third level, so the offer is the double.
    sdk.remoteVariables.SetOverride("SDK_RV_AVAILABLE", false);
    Zarel::LevelCompleteOverlay& claim = PlayToTheClaim(4, 0);
    EXPECT_TRUE(Shows(claim.ClaimRvBtn()));
    EXPECT_FALSE(claim.ClaimRvBtn()->interactable());
    EXPECT_FALSE(Shows(claim.ClaimTimingRvBtn()));
    EXPECT_TRUE(Shows(claim.ClaimBtn()));
    EXPECT_GT(claim.Counter()->Shown(), 0) << "the box's coins are in the overlay's counter";
}

struct AfterLevelCase {
    std::string name;
    int isConfig;
    int requests;
};

class AfterLevelAdvert : public LevelCompleteOverlayTest,
                         public ::testing::WithParamInterface<AfterLevelCase> {};

TEST_P(AfterLevelAdvert, IsAskedForByTheClaimWhenTheConfigurationSaysSo) {
    Zarel::LevelCompleteOverlay& claim = PlayToTheClaim(4, GetParam().isConfig);
    // Both numbers are read before the tap, since the claim changes the save.
    const int money = Save().Money();
    const int amount = claim.TotalAmount();
    // Nothing has been requested for this placement yet, so a request counted later belongs to the
    // claim.
    ASSERT_EQ(Requests("LvlComplete"), 0);
    // Taken while the button is still there, so the second tap can hit the same point after it has
    // gone.
    const Engine::Vector2 at =
        claim.ClaimBtn()->GetComponent<Engine::UiRect>()->ScreenRect().Center();
    TapButton(claim.ClaimBtn());
    Step(2);
    fingers.Tap(at); // a second tap where the button was pays nothing more
    EXPECT_EQ(Requests("LvlComplete"), GetParam().requests);
    // Waits 4 s when no advert is expected and 10 s when one is.
    StepSeconds(4 + 6 * GetParam().requests); // the simulated advert plays for five seconds first
    EXPECT_FALSE(Ui().IsOverlayActive<Zarel::LevelCompleteOverlay>());
    EXPECT_EQ(Save().Money(), money + amount);
}

// The value 0 asks for no advert after the level, while 1 and 2 each ask for one.
INSTANTIATE_TEST_SUITE_P(Configurations, AfterLevelAdvert,
                         ::testing::Values(AfterLevelCase{"BeforeOnly", 0, 0},
                                           AfterLevelCase{"AfterOnly", 1, 1},
                                           AfterLevelCase{"BeforeAndAfter", 2, 1}),
                         Testing::CaseName());

// The in-game panel's counter shows what the save holds once the coins are in.
void ExpectCounterShowsSave(Zarel::SaveGameManager& save) {
    Zarel::IngamePanel* panel = Zarel::LevelMode::Current()->IngamePanel();
    // Checked first, because a counter still running shows a number on the way to its total.
    EXPECT_FALSE(panel->Coins()->IsCounting());
    EXPECT_EQ(panel->Coins()->Shown(), save.Money());
}

struct VideoClaimCase {
    std::string name;
    int level;
    bool closedEarly;
    const char* placement;
    bool timing;
};

class VideoClaim : public LevelCompleteOverlayTest,
                   public ::testing::WithParamInterface<VideoClaimCase> {
protected:
    // Looks in the recorded analytics for a suggested rewarded video under this placement's name.
    bool Suggested(const std::string& placement) {
        for (const Engine::AnalyticsEvent& e : sdk.analytics.Events())
            if (e.kind == Engine::AnalyticsEventKind::SuggestedRewardedAd && e.name == placement)
                return true;
        return false;
    }
};

TEST_P(VideoClaim, PaysItsMultipleOnlyWhenTheVideoHasPaid) {
    const VideoClaimCase& c = GetParam();
    Zarel::LevelCompleteOverlay& claim = PlayToTheClaim(c.level, 0);
    Zarel::Base::ZarelButton* offer = c.timing ? claim.ClaimTimingRvBtn() : claim.ClaimRvBtn();
    ASSERT_TRUE(Shows(offer));
    EXPECT_TRUE(offer->interactable());
    EXPECT_FALSE(Shows(c.timing ? claim.ClaimRvBtn() : claim.ClaimTimingRvBtn()));
    EXPECT_TRUE(Suggested(c.placement));
    const int money = Save().Money();
    const int amount = claim.TotalAmount();
    // Set once the claim is up and before the offer is tapped, so it governs the video this tap
    // starts.
    sdk.remoteVariables.SetOverride("SDK_RV_CLOSED_EARLY", c.closedEarly);
    TapButton(offer);
    Step(2);
    // Asserted and not just expected, as the next line dereferences the current advert.
    ASSERT_TRUE(sdk.adverts.IsShowing());
    EXPECT_EQ(sdk.adverts.Current()->info.placement, c.placement);
    TapButton(claim.ClaimBtn()); // the advert takes this tap; nothing is paid twice
    StepSeconds(Engine::Adverts::DefaultSeconds + 3);
    // A video closed early must leave the money unchanged and the plain claim usable, which then
    // pays the amount once. A finished video has closed the overlay by itself by now, so there is
    // nothing left to tap.
    if (c.closedEarly) {
        EXPECT_TRUE(Ui().IsOverlayActive<Zarel::LevelCompleteOverlay>())
            << "a video that paid nothing leaves the claim open";
        EXPECT_EQ(Save().Money(), money);
        TapButton(claim.ClaimBtn());
        StepSeconds(3);
        EXPECT_EQ(Save().Money(), money + amount);
    } else {
        const int paid = Save().Money() - money;
        // The timing indicator is not pinned here, so the tap may land in any band and 2, 3 or 5
        // times the amount is accepted. With an amount of 20 that is 40, 60 or 100; the double
        // must be exactly 40.
        EXPECT_TRUE(c.timing ? paid == 2 * amount || paid == 3 * amount || paid == 5 * amount
                             : paid == 2 * amount)
            << paid << " for " << amount;
    }
    EXPECT_FALSE(Ui().IsOverlayActive<Zarel::LevelCompleteOverlay>());
    ExpectCounterShowsSave(Save());
}

INSTANTIATE_TEST_SUITE_P(
    Offers, VideoClaim,
    ::testing::Values(VideoClaimCase{"Doubled", 4, false, "LvlCompleteX2", false},
                      VideoClaimCase{"DoubledClosedEarly", 4, true, "LvlCompleteX2", false},
                      VideoClaimCase{"Timing", 9, false, "LvlCompleteTapTime", true}),
    Testing::CaseName());

TEST_F(LevelCompleteOverlayTest, TheTopUpLevelLeavesThePlayerWithSevenHundredFifty) {
    sdk.remoteVariables.SetOverride("SDK_RV_AVAILABLE", false);
    Zarel::LevelCompleteOverlay& claim = PlayToTheClaim(6, 0, 100);
    // The top-up applies only below 750, so the test first makes sure that the money and the claim
    // together fall short of it.
    ASSERT_LT(Save().Money() + claim.TotalAmount(), 750);
    TapButton(claim.ClaimBtn());
    StepSeconds(4);
    EXPECT_EQ(Save().Money(), 750);
    ExpectCounterShowsSave(Save());
}

} // namespace
