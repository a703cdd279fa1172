/*
 * Checks order buttons from the star display up to a finished purchase. Some tests work on a
 * button or on order data alone, while the others write a save, start the game, tap the order
 * button and read the buttons on the screen that opens. Buying is judged by its traces in the
 * save, meaning coins, order counts and backlog, and in one test by the analytics event as well.
 * The last test uses a remote variable to get the pop-up in place of the full screen.
 */
#include "ui/OrderButton.h"

#include "catalogue/ItemDB.h"
#include "data/ItemGroupDefinition.h"
#include "data/ItemRarity.h"
#include "orders/OrderData.h"
#include "platform/assets/ObjectTree.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "support/LevelScene.h"
#include "ui/OrderButtonRarityTag.h"
#include "ui/OrderButtonStars.h"
#include "ui/OrderOverlay.h"
#include "ui/OrderOverlayPopUp.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using ::testing::Contains;

class OrderButtonTest : public Test::LevelScene {
protected:
    // The order screen on `level` after `completed` orders, with `money` coins.
    Zarel::OrderOverlay& OpenOrderScreen(int level, int completed, int money) {
        // The record is written before the game starts, so level, order count and coins are
        // already settled when the screen picks its orders.
        Zarel::SaveData110 record;
        record.reviewed = true;
        record.orderCount = completed;
        record.money = money;
        WriteSave(level, {}, record);
        StartGame();
        TapButton(Build()->OrderBtn());
        StepSeconds(0.4f);
        return *Ui().GetOverlay<Zarel::OrderOverlay>();
    }
    static Zarel::OrderButton* ButtonFor(const Zarel::OrderOverlay& overlay, const char* id) {
        // Inactive buttons and buttons without data are passed over before the id is read. The
        // result is null when no visible button carries the id, so callers have to check it.
        for (Zarel::OrderButton* button : overlay.Buttons())
            if (button->gameObject()->ActiveSelf() && button->Data() && button->Data()->id == id)
                return button;
        return nullptr;
    }
    // Keeps only the design events, in the order they were sent, so other kinds cannot satisfy a
    // match by name.
    std::vector<std::string> DesignEvents() const {
        std::vector<std::string> names;
        for (const Engine::AnalyticsEvent& e : sdk.analytics.Events())
            if (e.kind == Engine::AnalyticsEventKind::Design) names.push_back(e.name);
        return names;
    }
    Zarel::OrderData* Order(const std::string& name) {
        return assets.Get<Zarel::OrderData>("data/orders/" + name);
    }
};

// The halves shown per star, reading left to right: "LR" both, "L" the left, "" none.
std::vector<std::string> Halves(const Zarel::OrderButtonStars& stars) {
    std::vector<std::string> out;
    // Each star adds one entry, even when both halves are hidden, so the list also fixes the
    // number of stars.
    for (const Zarel::OrderButtonStar* star : stars.OrderedStars())
        out.push_back(std::string(star->Left()->gameObject()->ActiveSelf() ? "L" : "") +
                      (star->Right()->gameObject()->ActiveSelf() ? "R" : ""));
    return out;
}

TEST_F(OrderButtonTest, StarsFillInHalvesFromTheLeft) {
    StartGame();
    Zarel::OrderButton* button =
        Engine::Instantiate(*assets.Template("ui/OrderButton")->GetComponent<Zarel::OrderButton>());
    ASSERT_NE(button, nullptr);
    Zarel::OrderButtonStars& stars = *button->Stars();
    struct Row {
        float stars;
        std::vector<std::string> halves;
    };
    // A rating of 3.5 fills three stars and the left half of the fourth; 0 and 5 are the two ends.
    // All rows use the same button, so going from 3.5 to 0 and from 5 to 2 also shows that Set
    // switches halves off again.
    for (const Row& row : {Row{3.5f, {"LR", "LR", "LR", "L", ""}}, Row{0, {"", "", "", "", ""}},
                           Row{0.5f, {"L", "", "", "", ""}}, Row{5, {"LR", "LR", "LR", "LR", "LR"}},
                           Row{2, {"LR", "LR", "", "", ""}}}) {
        stars.Set(row.stars);
        EXPECT_EQ(Halves(stars), row.halves) << row.stars << " stars";
    }
}

TEST_F(OrderButtonTest, TheRatingFollowsTheRarityAndARoomPacksPrice) {
    StartGame();
    const Zarel::ItemDB& db = *Zarel::ItemDB::Game();
    Zarel::ItemGroupDefinition* expensive = nullptr;
    Zarel::ItemGroupDefinition* normal = nullptr;
    ASSERT_TRUE(db.TryGetRoomGroup(Zarel::RoomId("Bathroom"), expensive));
    ASSERT_TRUE(db.TryGetRoomGroup(Zarel::RoomId("Kitchen"), normal));
    Zarel::OrderData room;
    // Order returns a pointer to the asset held by the database, so the room group is changed on a
    // copy and the asset keeps its own.
    room.CopyFrom(*Order("RoomOrder"));
    room.roomGroup = expensive;
    EXPECT_EQ(Zarel::OrderButton::StarRating(room), 4.5f) << "a 600-coin pack";
    room.roomGroup = normal;
    EXPECT_EQ(Zarel::OrderButton::StarRating(room), 3.5f) << "a 300-coin pack";
    EXPECT_EQ(Zarel::OrderButton::StarRating(*Order("RareOrder")), 4.0f);
    EXPECT_EQ(Zarel::OrderButton::StarRating(*Order("EpicOrder")), 5.0f);
    // A common order may rate 2 or 2.5, so the rating is asked for repeatedly and each answer is
    // held against both values. The loop does not demand that both turn up.
    for (int draw = 0; draw < 20; ++draw) {
        const float common = Zarel::OrderButton::StarRating(*Order("FreeOrder"));
        EXPECT_TRUE(common == 2.0f || common == 2.5f) << common;
    }
}

TEST_F(OrderButtonTest, TheFreeOrderIsAlwaysTakenAndAPricedOneWaitsForTheCoins) {
    Zarel::OrderOverlay& overlay = OpenOrderScreen(8, 2, 100);
    Zarel::OrderButton* free = ButtonFor(overlay, "Free");
    Zarel::OrderButton* rare = ButtonFor(overlay, "Rare");
    ASSERT_TRUE(free && rare);
    EXPECT_TRUE(free->PriceButtonFree()->gameObject()->ActiveSelf());
    EXPECT_FALSE(free->PriceButtonPrice()->gameObject()->ActiveSelf());
    EXPECT_TRUE(free->PriceButton()->interactable()) << "nothing to pay";
    EXPECT_FALSE(free->RarityTagSecondary()->gameObject()->ActiveSelf());
    EXPECT_EQ(free->RarityTagPrimary()->TagTitle()->Text(), "Common");
    EXPECT_TRUE(rare->PriceButtonPrice()->gameObject()->ActiveSelf());
    EXPECT_EQ(rare->PriceButtonPrice()->Text(), std::to_string(rare->Data()->GetPrice()));
    EXPECT_FALSE(rare->PriceButton()->interactable()) << "100 coins are not enough";
    // Adding the full price to what is already there covers the order whatever it costs. No frame
    // is stepped before the next check, so the button has to react to the change of money itself.
    Save().AddMoney(rare->Data()->GetPrice());
    EXPECT_TRUE(rare->PriceButton()->interactable()) << "the button follows the money";
    // Taken after the coins were added, so the difference below is the price alone.
    const int before = Save().Money();
    TapButton(rare->PriceButton());
    Step();
    EXPECT_EQ(Save().Money(), before - rare->Data()->GetPrice());
    EXPECT_EQ(Save().GetBacklog().size(), rare->Puzzles().size());
    // The save was written for level 8 and the event carries Level_7, one lower.
    EXPECT_THAT(DesignEvents(), Contains("OrderOverlay:Buy:Level_7:Rare Pack"));
}

TEST_F(OrderButtonTest, ARoomOrderShowsTheCommonAndTheRareTag) {
    Zarel::OrderOverlay& overlay = OpenOrderScreen(5, 3, 1000);
    Zarel::OrderButton* room = nullptr;
    // A room order is recognised by its room group and not by an id; if several were visible, the
    // last would be used.
    for (Zarel::OrderButton* button : overlay.Buttons())
        if (button->gameObject()->ActiveSelf() && button->Data()->roomGroup) room = button;
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->RarityTagPrimary()->TagTitle()->Text(), "Common");
    ASSERT_TRUE(room->RarityTagSecondary()->gameObject()->ActiveSelf());
    EXPECT_EQ(room->RarityTagSecondary()->TagTitle()->Text(), "Rare");
    // The expected colour is read from the item database, so restyling the rare tag there does not
    // break the test.
    EXPECT_EQ(room->RarityTagSecondary()->TagBody()->Color(),
              Zarel::ItemDB::Game()->Rare()->TagBg());
    EXPECT_EQ(room->Puzzles().size(), 3u);
}

TEST_F(OrderButtonTest, ThePopUpOffersThePaidOrdersAndItsCloseButtonTakesTheFreeOne) {
    // Set before the game starts; with this value the same tap on the order button opens the
    // pop-up.
    sdk.remoteVariables.SetOverride("I_ORDER_SETUP", 2);
    Zarel::SaveData110 record;
    record.reviewed = true;
    WriteSave(5, {}, record);
    StartGame();
    TapButton(Build()->OrderBtn());
    StepSeconds(0.4f);
    ASSERT_TRUE(Ui().IsOverlayActive<Zarel::OrderOverlayPopUp>());
    auto& popUp = *Ui().GetOverlay<Zarel::OrderOverlayPopUp>();
    Zarel::OrderData* free = Order("FreeOrder");
    Zarel::OrderData* rare = Order("RareOrder");
    Zarel::OrderData* epic = Order("EpicOrder");
    using Orders = std::vector<Zarel::OrderData*>;
    // Offer drops the free order, keeps the rest in the order given, and falls back to the epic
    // order when nothing is left. So {epic, rare, free} becomes {epic, rare}, while {free} and an
    // empty list both give {epic}.
    EXPECT_EQ(popUp.Offer({free}), Orders{epic}) << "only the free order on offer";
    EXPECT_EQ(popUp.Offer({}), Orders{epic});
    EXPECT_EQ(popUp.Offer({free, rare}), Orders{rare});
    EXPECT_EQ(popUp.Offer({epic, rare, free}), (Orders{epic, rare}));
    ASSERT_TRUE(popUp.Buttons().front()->gameObject()->ActiveSelf());
    EXPECT_EQ(popUp.Buttons().front()->Data(), epic) << "one completed order offers the free one";
    const int completed = Save().OrderCount();
    // Closing the pop-up is not a refusal: it takes the free order. The order count rises by one,
    // the "Free" type is counted once and three entries land in the backlog.
    TapButton(popUp.CloseBtn());
    Step();
    EXPECT_EQ(Save().OrderCount(), completed + 1);
    EXPECT_EQ(Save().GetOrderTypeCount("Free"), 1);
    EXPECT_EQ(Save().GetBacklog().size(), 3u);
    EXPECT_FALSE(Ui().IsOverlayActive<Zarel::OrderOverlayPopUp>());
}

} // namespace
