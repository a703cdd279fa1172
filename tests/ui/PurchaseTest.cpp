/*
 * Covers the two ways the build panel deals with the store and adverts: buying the no-adverts
 * product and watching a video for coins. The fixture initialises the store before any test starts
 * the game. Each path is run with success and with failure, and the checks compare the button, the
 * advert state, the coins and the reported events. Videos need simulated time to pass, while
 * purchases are checked one frame after the tap.
 */
#include "monetisation/ZarelAds.h"
#include "platform/sdk/Sdk.h"
#include "support/LevelScene.h"
#include "ui/CoinCounter.h"
#include "ui/CoinsForRv.h"
#include "ui/NoAdsPurchaseButton.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

class PurchaseTest : public Test::LevelScene {
protected:
    PurchaseTest() { sdk.store.Initialize(); }

    // Looked up afresh on each call, and also used once the button has been hidden, so the search
    // must reach inactive objects too.
    Zarel::NoAdsPurchaseButton* NoAds() {
        return Build()->GetComponentInChildren<Zarel::NoAdsPurchaseButton>(true);
    }
    Zarel::CoinsForRv* Coins() { return Build()->GetComponentInChildren<Zarel::CoinsForRv>(true); }
    Zarel::ZarelAds& Ads() { return *Zarel::ZarelAds::Game(); }
    // The extra half second carries the clock safely past the end of the advert.
    void PlayAdvertOut() { StepSeconds(Engine::Adverts::DefaultSeconds + 0.5f); }
};

TEST_F(PurchaseTest, BuyingNoAdsSwitchesBannersAndInterstitialsOffAndHidesTheButton) {
    StartGame();
    ASSERT_TRUE(Shows(NoAds()->Button()));
    TapButton(NoAds()->Button());
    Step();
    EXPECT_FALSE(Ads().ShowsNonRewardAds());
    EXPECT_FALSE(sdk.adverts.IsBannerShown());
    EXPECT_FALSE(Shows(NoAds()->Button()));
    EXPECT_TRUE(sdk.store.IsDefaultNoAdsAlreadyPurchased());
}

TEST_F(PurchaseTest, AFailedPurchaseLeavesAdvertsOnAndTheButtonReady) {
    StartGame();
    sdk.store.SetNextPurchaseOutcome(Engine::Store::PurchaseOutcome::Fail);
    TapButton(NoAds()->Button());
    Step();
    EXPECT_TRUE(Ads().ShowsNonRewardAds());
    EXPECT_TRUE(Shows(NoAds()->Button()));
    EXPECT_TRUE(NoAds()->Button()->interactable());
}

// What the next start-up does with an owned product is StartupTest's.
TEST_F(PurchaseTest, ABoughtNoAdsIsOwnedAfterARestart) {
    StartGame();
    TapButton(NoAds()->Button());
    Step();
    // A second Sdk on the same folder stands in for the restart. It shares no memory with the
    // first, so ownership can only come from what the first one stored there.
    Engine::Sdk restarted{folder.Path()};
    restarted.store.Initialize();
    EXPECT_TRUE(restarted.store.IsDefaultNoAdsAlreadyPurchased());
}

TEST_F(PurchaseTest, PurchasesAndTheirRefusalsAreReported) {
    StartGame();
    // The outcome counts for one purchase only. The first tap is refused and the second goes
    // through without another setting, which gives one failed and one succeeded event, in that
    // order.
    sdk.store.SetNextPurchaseOutcome(Engine::Store::PurchaseOutcome::Fail);
    TapButton(NoAds()->Button());
    Step();
    TapButton(NoAds()->Button());
    Step();
    std::vector<std::string> reported;
    for (const Engine::AnalyticsEvent& e : sdk.analytics.Events())
        if (e.kind == Engine::AnalyticsEventKind::Purchase) reported.push_back(e.name);
    const std::string product = Engine::Store::DefaultNoAdsProduct;
    EXPECT_EQ(reported, (std::vector<std::string>{"Purchase:Failed:" + product,
                                                  "Purchase:Succeeded:" + product}));
}

TEST_F(PurchaseTest, AVideoForCoinsPaysOnceAndTheButtonStaysOffUntilShownAgain) {
    StartGame();
    Step();
    Zarel::Base::ZarelButton* video = Coins()->Button();
    ASSERT_TRUE(video->interactable());
    const int before = Save().Money();
    TapButton(video);
    Step();
    EXPECT_EQ(Save().Money(), before) << "nothing before the video has played";
    PlayAdvertOut();
    Zarel::CoinCounter* counter = Mode().IngamePanel()->Coins();
    EXPECT_TRUE(counter->IsCounting()) << "the coins fly to the counter";
    // Leaves time for the counting to finish before the paid sum, the idle counter and the number
    // it shows are compared.
    StepSeconds(4);
    EXPECT_EQ(Save().Money(), before + Coins()->Value());
    EXPECT_FALSE(counter->IsCounting());
    EXPECT_EQ(counter->Shown(), Save().Money());
    EXPECT_FALSE(video->interactable());
    // Hiding and showing the object again is what makes the button ready for another video; time
    // alone did not do it above.
    Coins()->gameObject()->SetActive(false);
    Coins()->gameObject()->SetActive(true);
    Step();
    EXPECT_TRUE(video->interactable());
}

TEST_F(PurchaseTest, AVideoForCoinsThatFailsPaysNothingAndOffersItselfAgain) {
    StartGame();
    Step();
    const int before = Save().Money();
    sdk.remoteVariables.SetOverride("SDK_AD_SHOW_FAILS", true);
    TapButton(Coins()->Button());
    Step(2);
    // Cleared before the last frame, so the button is judged under normal conditions again.
    sdk.remoteVariables.ClearOverrides();
    Step();
    EXPECT_EQ(Save().Money(), before);
    EXPECT_TRUE(Coins()->Button()->interactable());
}

TEST_F(PurchaseTest, WithoutAVideoTheCoinsButtonCannotBeTapped) {
    sdk.remoteVariables.SetOverride("SDK_RV_AVAILABLE", false);
    StartGame();
    Step();
    EXPECT_FALSE(Coins()->Button()->interactable());
}

} // namespace
