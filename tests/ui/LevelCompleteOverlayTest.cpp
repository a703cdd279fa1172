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

INSTANTIATE_TEST_SUITE_P(
    Stops, TimingGame,
    ::testing::Values(TimingCase{"Centre", 0, 5}, TimingCase{"InsideFifty", -49.9f, 5},
                      TimingCase{"OnFifty", 50, 3}, TimingCase{"Hundred", 100, 3},
                      TimingCase{"OnHundredFifty", 150, 2}, TimingCase{"FarLeft", -160, 2}),
    Testing::CaseName());

TEST(LevelCompleteOffers, EveryThirdLevelOffersTimingWhenAVideoIsReady) {
    EXPECT_TRUE(Zarel::LevelCompleteOverlay::OffersTiming(9, true, false));
    EXPECT_FALSE(Zarel::LevelCompleteOverlay::OffersTiming(10, true, false));
    EXPECT_TRUE(Zarel::LevelCompleteOverlay::OffersTiming(10, true, true));
    EXPECT_FALSE(Zarel::LevelCompleteOverlay::OffersTiming(9, false, true));
}

class LevelCompleteOverlayTest : public Test::LevelScene {
protected:
    // Plays the level on `level` up to its claim, with the interstitial configuration given.
    Zarel::LevelCompleteOverlay& PlayToTheClaim(int level, int isConfig) {
        sdk.remoteVariables.SetOverride("I_IS_CONFIG", isConfig);
        // The pacing gate lets every interstitial through, so that only the claim decides.
        sdk.remoteVariables.SetOverride("I_FIRST_IS", 0);
        sdk.remoteVariables.SetOverride("I_IS_INTERVAL", 0);
        sdk.remoteVariables.SetOverride("I_RV_COOLDOWN", 0);
        Zarel::SaveData110 record;
        record.reviewed = true;
        WriteSave(level, {"Mailer", "TapeBox"}, record);
        StartGame();
        Zarel::AutoplayBot player(runtime, true);
        Zarel::AutoplayLevel played;
        EXPECT_TRUE(player.PlayLevel(played));
        auto* claim = Ui().GetOverlay<Zarel::LevelCompleteOverlay>();
        for (int frame = 0; frame < 300 && !Shows(claim->ClaimBtn()); ++frame)
            Step();
        return *claim;
    }
    // The interstitials the SDK was asked to show for the placement.
    int Requests(const std::string& placement) {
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
    const int money = Save().Money();
    const int amount = claim.TotalAmount();
    ASSERT_EQ(Requests("LvlComplete"), 0);
    const Engine::Vector2 at =
        claim.ClaimBtn()->GetComponent<Engine::UiRect>()->ScreenRect().Center();
    TapButton(claim.ClaimBtn());
    Step(2);
    fingers.Tap(at); // a second tap where the button was pays nothing more
    EXPECT_EQ(Requests("LvlComplete"), GetParam().requests);
    StepSeconds(4 + 6 * GetParam().requests); // the simulated advert plays for five seconds first
    EXPECT_FALSE(Ui().IsOverlayActive<Zarel::LevelCompleteOverlay>());
    EXPECT_EQ(Save().Money(), money + amount);
}

INSTANTIATE_TEST_SUITE_P(Configurations, AfterLevelAdvert,
                         ::testing::Values(AfterLevelCase{"BeforeOnly", 0, 0},
                                           AfterLevelCase{"AfterOnly", 1, 1},
                                           AfterLevelCase{"BeforeAndAfter", 2, 1}),
                         Testing::CaseName());

} // namespace
