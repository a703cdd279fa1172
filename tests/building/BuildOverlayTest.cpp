/*
 * Checks the groups of buttons that the overlay keeps over the build slots: hiding and restoring
 * their actions, keeping one group per slot, and following the slots on screen. Each test starts
 * from a save whose open slots are all taken while a part waits, so the choice is already showing
 * when the test begins.
 */
#include "building/BuildOverlay.h"

#include "building/BuildSlotUi.h"
#include "building/ItemBuildArea.h"
#include "building/ItemBuildSlot.h"
#include "catalogue/ItemDB.h"
#include "items/ItemPart.h"
#include "platform/camera/Camera.h"
#include "platform/ui/UiRect.h"
#include "support/LevelScene.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using Zarel::ItemId;
using Zarel::SlotData;

// The build overlay over a full area of three open slots, a freed part waiting.
class BuildOverlayTest : public Test::LevelScene {
protected:
    void StartWithFullArea() {
        Zarel::SaveData110 record;
        record.buildSlots = {SlotData(ItemId("Sofa"), {0}), SlotData(ItemId("FloorLamp"), {0}),
                             SlotData(ItemId("CoffeeTable"), {0})};
        // No slot is building this part's item and none of the three is empty, so the part has
        // nowhere to go and the game starts with the choice open.
        record.freePart = "Bookshelf_Frame";
        WriteSave(2, {"Mailer"}, record);
        StartGame();
        ASSERT_TRUE(Area().IsOfferingChoice());
    }
    Zarel::ItemBuildArea& Area() { return *TheLevel().BuildArea(); }
    Zarel::BuildOverlay& Overlay() { return *Area().Overlay(); }
    Zarel::BuildSlotUi& UiOf(int slot) {
        return *Overlay().UiOf(*Area().Slots().at(static_cast<std::size_t>(slot)));
    }
};

TEST_F(BuildOverlayTest, AStashTakenTwiceInARowKeepsNothing) {
    StartWithFullArea();
    Overlay().StashAndHideAllActions();
    // The second stash is taken while nothing is shown and replaces the first, so the restore has
    // nothing to bring back.
    Overlay().StashAndHideAllActions();
    Overlay().ShowStashedStateAllActions();
    // Goes one past the open slots, since slot 3 has an action of its own during the choice.
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_EQ(UiOf(slot).ShownAction(), nullptr) << "slot " << slot;
    EXPECT_FALSE(Overlay().ShowsFullArea());
}

TEST_F(BuildOverlayTest, ShowingTheAreaAgainMakesNoSecondGroup) {
    StartWithFullArea();
    const int groups = Overlay().GroupCount();
    EXPECT_EQ(groups, static_cast<int>(Area().Slots().size()));
    // The address is kept as well as the count, since a group replaced by a new one would leave
    // the count equal.
    Zarel::BuildSlotUi* first = &UiOf(0);
    Area().SetOn();
    Step();
    EXPECT_EQ(Overlay().GroupCount(), groups);
    EXPECT_EQ(&UiOf(0), first);
}

// A group stays over its slot as the area moves, frame by frame.
TEST_F(BuildOverlayTest, EachGroupFollowsItsSlotEveryFrame) {
    StartWithFullArea();
    // Only the area is moved and nothing tells the overlay, so it has to pick up the new place
    // within a single frame.
    Area().transform()->SetPosition(Zarel::ItemBuildArea::onPos + Engine::Vector3(0.6f, 0, 0));
    Step();
    for (int slot = 0; slot < 3; ++slot) {
        const Engine::Vector3 expected = Engine::Camera::Main()->WorldToScreenPoint(
            Area().Slots()[static_cast<std::size_t>(slot)]->transform()->Position());
        const auto* rect = UiOf(slot).GetComponent<Engine::UiRect>();
        const Engine::Vector2 at = rect->ScreenRect().Center();
        EXPECT_NEAR(at.x, expected.x, 1.5f) << "slot " << slot;
        EXPECT_NEAR(at.y, expected.y, 1.5f) << "slot " << slot;
    }
}

} // namespace
