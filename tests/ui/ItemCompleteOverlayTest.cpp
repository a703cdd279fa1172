/*
 * Presents a finished item in the overlay and follows it to its sale or into the player's
 * collection. StartOnLevel writes the save, starts the game and puts the test adverts in place;
 * Present then creates the item and shows the overlay around it. The level number and the advert's
 * readiness decide which rewarded offer appears, so both are fixed before Present. Payment is
 * checked twice: as coins in flight right after the tap, and as saved money once the animation has
 * run.
 */
#include "ui/ItemCompleteOverlay.h"

#include "catalogue/ItemDB.h"
#include "data/ItemRarity.h"
#include "data/ZarelConfig.h"
#include "items/Item.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiText.h"
#include "support/CaseName.h"
#include "support/LevelScene.h"
#include "support/TestAds.h"
#include "ui/CoinCounter.h"
#include "ui/ItemCompleteSellHat.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;
using Zarel::ItemId;

// A completed item presented as the level presents it, on a save that owns the sofa
// already (so a sofa is sold) and lacks the floor lamp (so a lamp is kept).
class ItemCompleteOverlayTest : public Test::LevelScene {
protected:
    void StartOnLevel(int level) {
        Zarel::SaveData110 record;
        record.items = {"Sofa"};
        WriteSave(level, {"Mailer"}, record);
        StartGame();
        // Installed after the start because it needs the mode's game object, and before an item is
        // presented because the overlay asks for its offer then.
        ads.InstallFor(*Mode().gameObject());
    }
    // The item is instantiated under the level and given to the overlay before ShowAction, which
    // starts the presentation around it. One frame is stepped so that callers see the buttons
    // already settled.
    Zarel::ItemCompleteOverlay& Present(const char* itemId) {
        Zarel::Item* fab = nullptr;
        EXPECT_TRUE(Zarel::ItemDB::Game()->TryGetItemFab(ItemId(itemId), fab));
        item = Engine::Instantiate(*fab, TheLevel().transform());
        auto* overlay = Ui().ShowOverlay<Zarel::ItemCompleteOverlay>();
        overlay->SetItemInstance(item.Get());
        overlay->ShowAction();
        Step();
        return *overlay;
    }
    // Valid once Present has shown the overlay, as the result of GetOverlay is dereferenced
    // unchecked.
    Zarel::ItemCompleteSellHat& Hat() {
        return *Ui().GetOverlay<Zarel::ItemCompleteOverlay>()->SellHat();
    }
    // Coins already awarded but still on their way to the counter, so a payment can be checked
    // before it lands.
    int CoinsInFlight() { return Mode().IngamePanel()->CoinsRewarding(); }
    int CounterShows() { return Mode().IngamePanel()->Coins()->Shown(); }

    ::Test::TestAds ads;
    // Turns false when the item is destroyed, which is how the tests tell a sold item from one
    // still there.
    Engine::Ref<Zarel::Item> item;
};

struct OfferCase {
    std::string name;
    int level;
    bool ready;
    bool timing;
    const char* suggested;
};

class ItemCompleteOfferTest : public ItemCompleteOverlayTest,
                              public ::testing::WithParamInterface<OfferCase> {};

TEST_P(ItemCompleteOfferTest, TheRewardedOfferComesFirstAndThePlainSaleAfter) {
    const OfferCase& c = GetParam();
    StartOnLevel(c.level);
    ads.ready = c.ready;
    Zarel::ItemCompleteOverlay& overlay = Present("Sofa");
    EXPECT_FALSE(Shows(overlay.CollectBtn()));
    Zarel::Base::ZarelButton* offer = c.timing ? Hat().SellTimingRvBtn() : Hat().SellRvBtn();
    Zarel::Base::ZarelButton* other = c.timing ? Hat().SellRvBtn() : Hat().SellTimingRvBtn();
    EXPECT_TRUE(Shows(offer));
    EXPECT_FALSE(Shows(other));
    EXPECT_EQ(offer->interactable(), c.ready);
    // ElementsAre demands exactly one suggestion, so an offer reported twice, or both offers
    // reported, would fail.
    EXPECT_THAT(ads.suggested, ElementsAre(c.suggested));
    // The plain sale is held back: still hidden half a second after the presentation and on screen
    // by 0.7 s, leaving the rewarded offer alone at first.
    StepSeconds(0.5f);
    EXPECT_FALSE(Shows(Hat().SellBtn()));
    StepSeconds(0.2f);
    EXPECT_TRUE(Shows(Hat().SellBtn()));
    EXPECT_EQ(Hat().ItemValue(), 200);
}

// Level 9 gets the timing offer and level 10 the double. Without a ready video level 9 falls back
// to the double, which is shown but cannot be tapped.
INSTANTIATE_TEST_SUITE_P(
    Levels, ItemCompleteOfferTest,
    ::testing::Values(OfferCase{"NinthLevelTiming", 9, true, true, "SellItemTapTime"},
                      OfferCase{"TenthLevelDouble", 10, true, false, "SellItemX2"},
                      OfferCase{"NoVideoDoubleNotTappable", 9, false, false, "SellItemX2"}),
    Testing::CaseName());

struct TimingSaleCase {
    std::string name;
    float stop;
    int paid;
};

class ItemCompleteTimingSaleTest : public ItemCompleteOverlayTest,
                                   public ::testing::WithParamInterface<TimingSaleCase> {};

TEST_P(ItemCompleteTimingSaleTest, TheIndicatorsStopSetsTheMultiplier) {
    StartOnLevel(9);
    Present("Sofa");
    // Long enough for the plain sale button to have appeared, so finding it hidden after the tap
    // shows that the sale removed it.
    StepSeconds(0.7f);
    // Pins the moving indicator, so the multiplier does not depend on the frame in which the tap
    // arrives.
    Hat().StopIndicatorAt(GetParam().stop);
    TapButton(Hat().SellTimingRvBtn());
    Step();
    EXPECT_THAT(ads.shown, ElementsAre("SellItemTapTime"));
    EXPECT_EQ(CoinsInFlight(), GetParam().paid) << "the coins fly to the counter";
    EXPECT_FALSE(Shows(Hat().SellBtn()));
    EXPECT_FALSE(Shows(Hat().SellTimingRvBtn())) << "one sale per item";
    StepSeconds(3);
    EXPECT_EQ(Save().Money(), GetParam().paid);
    EXPECT_FALSE(item) << "the sold item is gone";
    EXPECT_FALSE(Ui().IsOverlayActive<Zarel::ItemCompleteOverlay>());
}

// The sofa is worth 200: a stop at -49 pays five times that, 1000, and a stop at 150 pays twice,
// 400.
INSTANTIATE_TEST_SUITE_P(Stops, ItemCompleteTimingSaleTest,
                         ::testing::Values(TimingSaleCase{"InsideTheCentre", -49, 1000},
                                           TimingSaleCase{"OnTheOuterEdge", 150, 400}),
                         Testing::CaseName());

TEST_F(ItemCompleteOverlayTest, AWatchedDoubleOfferPaysTwiceTheValueOnce) {
    StartOnLevel(10);
    Present("Sofa");
    TapButton(Hat().SellRvBtn());
    Step();
    EXPECT_EQ(CoinsInFlight(), 400);
    StepSeconds(0.1f);
    EXPECT_FALSE(Shows(Hat().SellBtn())) << "the plain sale never follows a paid video";
    StepSeconds(3);
    EXPECT_EQ(Save().Money(), 400);
    EXPECT_EQ(CounterShows(), Save().Money()) << "the coin counter shows the sale";
}

TEST_F(ItemCompleteOverlayTest, AFailedVideoSellsNothingAndThePlainSaleStillPaysOnce) {
    StartOnLevel(10);
    // The video is still offered and can be tapped, but it ends without counting as watched.
    ads.watched = false;
    Present("Sofa");
    TapButton(Hat().SellRvBtn());
    StepSeconds(0.7f);
    EXPECT_EQ(CoinsInFlight(), 0);
    EXPECT_TRUE(item);
    ASSERT_TRUE(Shows(Hat().SellBtn()));
    // The position is kept because the second tap must land on the same spot even when the button
    // has gone. The sofa's 200 must be paid once, not 400.
    const Engine::Vector2 plain =
        Hat().SellBtn()->GetComponent<Engine::UiRect>()->ScreenRect().Center();
    fingers.Tap(plain);
    Step();
    fingers.Tap(plain);
    StepSeconds(3);
    EXPECT_EQ(Save().Money(), 200);
    EXPECT_EQ(CounterShows(), Save().Money()) << "the coin counter shows the sale";
    EXPECT_FALSE(item);
}

TEST_F(ItemCompleteOverlayTest, ANewItemShowsItsStickerAndRarityAndIsKeptByItsButton) {
    StartOnLevel(4);
    Zarel::ItemCompleteOverlay& overlay = Present("FloorLamp");
    EXPECT_FALSE(Shows(overlay.SellBtn()));
    EXPECT_TRUE(overlay.Sticker()->gameObject()->ActiveSelf());
    ASSERT_TRUE(overlay.ShowsRarity());
    EXPECT_EQ(overlay.RarityText()->Text(), item->Rarity()->Title());
    TapButton(overlay.CollectBtn());
    StepSeconds(1);
    EXPECT_THAT(Save().GetOwnedItems(), Contains(ItemId("FloorLamp")));
    // Keeping an item pays no coins; the save started with none.
    EXPECT_EQ(Save().Money(), 0);
}

TEST_F(ItemCompleteOverlayTest, WithAutoCollectANewItemIsKeptWithoutAButton) {
    StartOnLevel(4);
    Zarel::ZarelConfig& config = *Zarel::ZarelConfig::Game();
    // The configuration is shared by the whole game, so the last line of the test switches this
    // off again for the tests that follow.
    config.autoCollectItem = Zarel::ZarelConfigBool([] { return true; });
    Zarel::ItemCompleteOverlay& overlay = Present("FloorLamp");
    EXPECT_FALSE(Shows(overlay.CollectBtn()));
    StepSeconds(0.3f);
    EXPECT_THAT(Save().GetOwnedItems(), Not(Contains(ItemId("FloorLamp"))));
    // Collected by itself, it flies into the house and is owned once it lands there.
    for (int frame = 0; frame < 600 && !Save().HasItemInHouse(ItemId("FloorLamp")); ++frame)
        Step();
    EXPECT_THAT(Save().GetOwnedItems(), Contains(ItemId("FloorLamp")));
    config.autoCollectItem = Zarel::ZarelConfigBool([] { return false; });
}

} // namespace
