/*
 * Follows a delivered pack from the order screen to the box queue, in a full level scene. The
 * fixture writes a save, buys the free order through the real buttons and steps until the pack has
 * landed. A tap on the container then fills the tray's slots with boxes, and as the pack slides
 * away the boxes pass to the queue. Tests have to keep that order, since the tray is empty before
 * the tap and the pack is gone at the end.
 */
#include "level/BoxPack.h"

#include "box/Box.h"
#include "level/BoxPackSlot.h"
#include "level/BoxQueue.h"
#include "orders/Container.h"
#include "orders/OrderData.h"
#include "support/LevelScene.h"
#include "ui/OrderButton.h"
#include "ui/OrderOverlay.h"
#include "ui/TutorialTapOverlay.h"

#include <gtest/gtest.h>

namespace {

// An order taken on the order screen arrives as a pack that drops in and waits for a tap.
class BoxPackTest : public Test::LevelScene {
protected:
    // Takes the free order on the order screen and waits until its pack has landed.
    Zarel::BoxPack* OrderFreePack(int level, int extraPuzzles = 0) {
        // Marked as reviewed so that the rating prompt cannot come up in place of the order
        // button.
        Zarel::SaveData110 record;
        record.reviewed = true;
        WriteSave(level, {}, record);
        StartGame();
        TapButton(Build()->OrderBtn());
        StepSeconds(0.4f);
        auto* orders = Ui().GetOverlay<Zarel::OrderOverlay>();
        EXPECT_TRUE(orders && Ui().IsOverlayActive<Zarel::OrderOverlay>());
        if (!orders) return nullptr;
        for (Zarel::OrderButton* button : orders->Buttons())
            if (button->Data() && button->Data()->id == "Free") TapButton(button->PriceButton());
        // These join the backlog after the purchase and before the pack lands, so the pack has
        // them to deliver along with the order's own three.
        for (int i = 0; i < extraPuzzles; ++i)
            Save().EnqueuePartToBacklog(Zarel::PuzzleDefSave(Zarel::BoxId("Mailer"), "Sofa_Base"));
        Zarel::BoxPack* pack = nullptr;
        // Gives up after 300 frames and returns null, which is why callers assert on the result
        // before using it.
        for (int frame = 0; frame < 300 && !(pack = LandedPack()); ++frame)
            Step();
        StepSeconds(0.5f);
        return pack;
    }
    // A failed assertion in here leaves this helper alone; the calling test runs on.
    void TapContainer(const Zarel::BoxPack& pack) {
        ASSERT_TRUE(
            fingers.TapAt(pack.Container()->transform()->Position() + Engine::Vector3(0, 0.5f, 0)));
        Step();
    }
    static int BoxesOnTray(const Zarel::BoxPack& pack) {
        int boxes = 0;
        // Entries in the slot list may be null and count as empty.
        for (const auto& slot : pack.BoxSlots())
            boxes += slot && slot->HasBox() ? 1 : 0;
        return boxes;
    }
};

TEST_F(BoxPackTest, ATapBesideTheContainerDoesNothingAndOnlyTheFirstTapOnItOpensIt) {
    Zarel::BoxPack* pack = OrderFreePack(12);
    ASSERT_NE(pack, nullptr);
    fingers.Tap(Engine::Vector2(5, 5));
    Step();
    EXPECT_FALSE(pack->Open());
    EXPECT_EQ(BoxesOnTray(*pack), 0);
    TapContainer(*pack);
    EXPECT_TRUE(pack->Open());
    EXPECT_TRUE(pack->Container()->IsOpen());
    ASSERT_EQ(BoxesOnTray(*pack), 3) << "the free order's three boxes";
    EXPECT_FALSE(pack->BoxSlots().back()->HasBox()) << "the slot left over stays empty";
    // Comparing the box itself, not the count, also catches a second tap that swaps in new boxes.
    const Zarel::Box* first = pack->BoxSlots().front()->Box();
    TapContainer(*pack);
    EXPECT_EQ(pack->BoxSlots().front()->Box(), first) << "a second tap fills nothing again";
}

// Front to back, each box joins the queue as the sliding pack carries its slot past the
// queue's next free place, and the queue takes them in that order.
TEST_F(BoxPackTest, TheBoxesJoinTheQueueInSlotOrderAsThePackSlidesAway) {
    Zarel::BoxPack* pack = OrderFreePack(12);
    ASSERT_NE(pack, nullptr);
    TapContainer(*pack);
    const std::size_t filled = static_cast<std::size_t>(BoxesOnTray(*pack));
    ASSERT_EQ(filled, 3u);
    const Zarel::Box* front = pack->BoxSlots().front()->Box();
    std::vector<std::size_t> handedOver;
    for (int frame = 0; frame < 400 && handedOver.size() < filled; ++frame) {
        Step();
        // Looks at the filled slots alone, as the spare one is empty from the start and would be
        // taken for a handover. Slots emptied within the same frame are noted in index order.
        for (std::size_t i = 0; i < filled; ++i)
            if (!pack->BoxSlots()[i]->HasBox() &&
                std::find(handedOver.begin(), handedOver.end(), i) == handedOver.end())
                handedOver.push_back(i);
    }
    EXPECT_EQ(handedOver, (std::vector<std::size_t>{0, 1, 2}));
    EXPECT_EQ(TheLevel().BoxQueue()->Count(), 3);
    EXPECT_EQ(TheLevel().BoxQueue()->PeekNextBox(), front) << "the front slot's box leads";
    StepSeconds(3);
    EXPECT_TRUE(Shows(Build()->OpenBtn())) << "the loop went on";
    EXPECT_EQ(LandedPack(), nullptr) << "the pack is gone";
}

TEST_F(BoxPackTest, PuzzlesBeyondTheTraysSlotsStillReachTheQueue) {
    Zarel::BoxPack* pack = OrderFreePack(12, 3);
    ASSERT_NE(pack, nullptr);
    TapContainer(*pack);
    // Three ordered and three extra puzzles make six: the tray fills up completely, and the queue
    // must still end with 6.
    EXPECT_EQ(BoxesOnTray(*pack), static_cast<int>(pack->BoxSlots().size()));
    StepSeconds(4);
    EXPECT_EQ(TheLevel().BoxQueue()->Count(), 6);
}

struct TutorialCase {
    int level;
    bool tutorial;
};

class BoxPackTutorialTest : public BoxPackTest,
                            public ::testing::WithParamInterface<TutorialCase> {};

TEST_P(BoxPackTutorialTest, TheTapTutorialShowsUpToLevelNineAndLeavesWithTheTap) {
    Zarel::BoxPack* pack = OrderFreePack(GetParam().level);
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(Ui().IsOverlayActive<Zarel::TutorialTapOverlay>(), GetParam().tutorial);
    TapContainer(*pack);
    Step(2);
    EXPECT_FALSE(Ui().IsOverlayActive<Zarel::TutorialTapOverlay>());
}

// Levels 9 and 10 stand on either side of the limit.
INSTANTIATE_TEST_SUITE_P(Levels, BoxPackTutorialTest,
                         ::testing::Values(TutorialCase{4, true}, TutorialCase{9, true},
                                           TutorialCase{10, false}));

} // namespace
