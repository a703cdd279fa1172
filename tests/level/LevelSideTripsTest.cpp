/*
 * Checks how the puzzle camera's field of view follows the box and the screen's shape, and what
 * becomes of a finished item that is sold or collected. The view tests set the screen size before
 * the game starts, open a box and compare the camera with values worked out again from the tuning
 * curves. The item tests hide the build interface, hand the level mode an item and step time until
 * the item is gone and the open button is back.
 */
#include "box/Box.h"
#include "catalogue/ItemDB.h"
#include "data/Variables.h"
#include "framework/MiscMath.h"
#include "items/Item.h"
#include "level/ItemToHouseRoutine.h"
#include "platform/assets/ObjectTree.h"
#include "platform/camera/Screen.h"
#include "platform/camera/VirtualCamera.h"
#include "presentation/CameraSystem.h"
#include "support/CaseName.h"
#include "support/LevelScene.h"
#include "ui/BuildSubHouse.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// The level mode's trips away from the puzzle, from a save with a box waiting.
class LevelSideTripsTest : public Test::LevelScene {
protected:
    // The screen size is static and outlasts the fixture, so 540 by 960 is set here whatever size
    // the test used.
    ~LevelSideTripsTest() override { Engine::Screen::SetSize(540, 960); }

    float PuzzleFov() { return Mode().CameraSystem()->GetCamera("PuzzleCam")->FieldOfView(); }
    // The two views the tuning gives for the current box: by its extent at the
    // reference aspect, and by its height.
    std::pair<float, float> CurveFovs() {
        const Engine::Bounds bounds = TheLevel().CurrentBox()->GetDesignBounds();
        // Distance from the vertical axis: y is left out, so a corner at (3, 5, 4) measures 5.
        const auto flat = [](const Engine::Vector3& p) {
            return glm::length(Engine::Vector2(p.x, p.z));
        };
        const Zarel::Variables& variables = *Zarel::Variables::Game();
        return {variables.camera.boxExtentToFov.Evaluate(
                    std::max(flat(bounds.Min()), flat(bounds.Max()))),
                variables.camera.boxHeightToFov.Evaluate(bounds.Size().y)};
    }
    // Needs a started game, because it picks the first item of the rooms open in the current save
    // and puts the copy under the level mode.
    Zarel::Item* MakeItem() {
        Zarel::Item* fab = nullptr;
        const Zarel::ItemDB& db = *Zarel::ItemDB::Game();
        EXPECT_TRUE(db.TryGetItemFab(db.GetAllItemsInOpenRooms(Save()).front(), fab));
        return Engine::Instantiate(*fab, Mode().transform());
    }
};

TEST_F(LevelSideTripsTest, OnAScreenOfTheReferenceAspectThePuzzleViewIsTheWiderOfTheTwoCurves) {
    Engine::Screen::SetSize(800, 1000);
    WriteSave(4, {"LongTape"});
    StartGame();
    OpenNextBox();
    const auto [byExtent, byHeight] = CurveFovs();
    EXPECT_NEAR(PuzzleFov(), std::max(byExtent, byHeight), 1e-3f);
}

TEST_F(LevelSideTripsTest, OnANarrowerScreenTheExtentsViewGrowsToKeepTheBoxsWidth) {
    Engine::Screen::SetSize(450, 1000);
    WriteSave(4, {"LongTape"});
    StartGame();
    OpenNextBox();
    const auto [byExtent, byHeight] = CurveFovs();
    // The extent's angle becomes the horizontal angle it covers at the reference aspect, then the
    // vertical angle that covers the same width at 450 / 1000 = 0.45. The height curve needs no
    // such step, as a vertical angle shows the same height on any aspect.
    const float kept = Zarel::Base::MiscMath::VerticalFov(
        Zarel::Base::MiscMath::HorizontalFov(byExtent, Zarel::LevelMode::ReferenceAspect), 0.45f);
    EXPECT_GT(kept, byExtent);
    EXPECT_NEAR(PuzzleFov(), std::max(kept, byHeight), 1e-3f);
}

TEST_F(LevelSideTripsTest, SellingACompletedItemTakesItAwayAndContinuesAtOnce) {
    WriteSave(4, {"Mailer"});
    StartGame();
    // Hidden first, so that the open button seen at the end shows that the level went on and is
    // not left from the start.
    Build()->Hide();
    Zarel::Item* item = MakeItem();
    // The Ref turns false once the item is destroyed, which a raw pointer could not tell.
    Engine::Ref<Zarel::Item> sold = item;
    Mode().SellItem(item);
    StepSeconds(1.5f);
    EXPECT_FALSE(sold) << "the item is gone";
    EXPECT_TRUE(Shows(Build()->OpenBtn()));
    EXPECT_EQ(Save().OwnedItemCount(), 0);
}

TEST_F(LevelSideTripsTest, CollectingAnItemWithoutTheHouseTripFliesItToTheHouseButtonAndContinues) {
    sdk.remoteVariables.SetOverride("B_ITEM_TO_HOUSE", false);
    WriteSave(4, {"Mailer"});
    StartGame();
    Build()->Hide();
    Zarel::Item* item = MakeItem();
    const Zarel::ItemId id = item->Id();
    Engine::Ref<Zarel::Item> flying = item;
    Mode().CollectItem(item);
    EXPECT_TRUE(Save().HasItemInHouse(id)) << "owned before it flies";
    ASSERT_TRUE(Shows(Build()->House()->GoToHouseBtn())) << "the button it flies to shows";
    const Engine::Vector3 target = Zarel::ItemToHouseBtnRoutine::Target();
    EXPECT_GT(glm::length(target), 0.1f) << "the button's ray meets the ground";
    Engine::Vector3 last = item->transform()->Position();
    // The position is noted before each step, because the item is destroyed on arrival and cannot
    // be asked afterwards. An item that never arrives ends the loop after 120 frames and fails the
    // check below.
    for (int frame = 0; frame < 120 && flying; ++frame) {
        last = flying->transform()->Position();
        Step();
    }
    EXPECT_FALSE(flying) << "the item is gone once it arrived";
    EXPECT_LT(glm::distance(last, target), 0.05f) << "it arrived under the house button";
    EXPECT_EQ(Build()->House()->NewItems()->gameObject()->ActiveSelf(), true)
        << "the button counts the new item";
    StepSeconds(1);
    EXPECT_TRUE(Shows(Build()->OpenBtn()));
}

} // namespace
