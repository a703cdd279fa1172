/*
 * Checks that a box requested before the game starts takes the head of the level's queue. Each
 * test writes a save, places the request and only then starts the game, so that the request is
 * there when the queue is built. The request is static state and outlives a test, which is why the
 * fixture resets it at the end.
 */
#include "level/LevelPreview.h"

#include "box/Box.h"
#include "items/ItemPart.h"
#include "support/LevelScene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::SizeIs;

class LevelPreviewTest : public Test::LevelScene {
protected:
    // A default request replaces the test's own, so the next test in this process starts without
    // one.
    ~LevelPreviewTest() override { Zarel::LevelPreview::Request({}); }

    std::string FirstBox() {
        const Zarel::Box* box = TheLevel().PeekBoxQueue();
        return box ? box->Id().Id() : std::string();
    }
    // Gives an empty string both without a box and for a box without a part, so callers need no
    // null checks.
    std::string FirstPart() {
        const Zarel::Box* box = TheLevel().PeekBoxQueue();
        const Zarel::ItemPart* part = box ? box->GetItemPart() : nullptr;
        return part ? part->Id() : std::string();
    }
};

TEST_F(LevelPreviewTest, ARequestedBoxTakesTheFirstWaitingPuzzlesPlaceWithItsContent) {
    WriteSave(3, {"Mailer", "TapeBox"});
    // Level 0 keeps the saved level, here 3, while the 40 in the next test replaces the saved 2.
    Zarel::LevelPreview::Request({"StripBox", 0});
    StartGame();
    // Still two, as in the save: the request replaced Mailer at the front and did not add a third
    // box.
    EXPECT_EQ(TheLevel().BoxQueue()->Count(), 2);
    EXPECT_EQ(FirstBox(), "StripBox");
    EXPECT_EQ(FirstPart(), "Sofa_Base");
    EXPECT_THAT(Save().GetBacklog(), SizeIs(2)) << "the save's puzzles stay as they were";
    EXPECT_EQ(Save().Level(), 3);
}

TEST_F(LevelPreviewTest, ARequestedLevelWithNothingWaitingStillOpensTheRequestedBox) {
    WriteSave(2, {});
    Zarel::LevelPreview::Request({"BigCrate", 40});
    StartGame();
    EXPECT_EQ(Save().Level(), 40);
    EXPECT_EQ(FirstBox(), "BigCrate");
    EXPECT_FALSE(FirstPart().empty()) << "it holds the free order's first content";
    ASSERT_THAT(Save().GetBacklog(), SizeIs(1)) << "so that opening it finishes a level";
    EXPECT_EQ(Save().GetBacklog().front().box, "BigCrate");
    EXPECT_TRUE(Shows(Build()->OpenBtn()));
}

TEST_F(LevelPreviewTest, AMissingBoxIsReportedAndTheSavedQueuePlays) {
    WriteSave(3, {"Mailer"});
    Zarel::LevelPreview::Request({"NoSuchBox", 0});
    StartGame();
    EXPECT_EQ(FirstBox(), "Mailer");
    EXPECT_TRUE(log.Contains("prefabs/boxes/NoSuchBox"));
    log.Clear();
}

} // namespace
