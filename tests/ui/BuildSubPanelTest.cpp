/*
 * Checks which buttons the build panel shows in the running game scene, and where two of them
 * lead. Each test writes a save on level 4 with one box waiting, starts the game and confirms that
 * Open is shown before it looks at anything else or taps. The house button is tested over a table
 * of saves, the others in single tests.
 */
#include "ui/BuildSubPanel.h"

#include "platform/ui/UiText.h"
#include "support/CaseName.h"
#include "support/LevelScene.h"
#include "ui/ChallengeOverlay.h"
#include "ui/IngameWorldProgress.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

class BuildSubPanelTest : public Test::LevelScene {};

TEST_F(BuildSubPanelTest, TheButtonsShownStepAsideWhileTheAreaBuildsByItselfAndOnlyTheyComeBack) {
    Zarel::SaveData110 record;
    record.reviewed = true;
    WriteSave(4, {"Mailer"}, record);
    StartGame();
    Zarel::IngamePanel& panel = *Mode().IngamePanel();
    ASSERT_TRUE(Shows(Build()->OpenBtn()));
    // Order has to be hidden at the start, or the later check that it stays hidden would prove
    // nothing.
    ASSERT_FALSE(Shows(Build()->OrderBtn()));

    panel.OnAutoBuildOn();
    EXPECT_FALSE(Shows(Build()->OpenBtn()));
    EXPECT_FALSE(panel.WorldProgress()->gameObject()->ActiveSelf())
        << "the progress steps aside too";

    panel.OnAutoBuildClosed();
    EXPECT_TRUE(Shows(Build()->OpenBtn()));
    EXPECT_FALSE(Shows(Build()->OrderBtn())) << "a button hidden before stays hidden";
    EXPECT_TRUE(panel.WorldProgress()->gameObject()->ActiveSelf());

    // The restore above has used up the remembered state. With the active button cleared, a second
    // PopState must bring nothing back; if the state were still kept, Open would show again.
    Build()->SetActiveButton(nullptr);
    Build()->PopState();
    EXPECT_FALSE(Shows(Build()->OpenBtn())) << "a state comes back once";
}

struct HouseButtonCase {
    std::string name;
    std::vector<std::string> items;
    std::vector<std::string> newItems;
    // Goes into the remote variable "B_ITEM_TO_HOUSE" before the scene loads, so that it holds
    // from the first frame.
    bool itemsGoToHouse;
    bool house;
    std::string badge; // empty: no badge
};

class HouseButton : public BuildSubPanelTest,
                    public ::testing::WithParamInterface<HouseButtonCase> {};

TEST_P(HouseButton, ShowsWithOpenOnceTheHouseHoldsItemsAndCountsTheNewOnes) {
    const HouseButtonCase& c = GetParam();
    sdk.remoteVariables.SetOverride("B_ITEM_TO_HOUSE", c.itemsGoToHouse);
    Zarel::SaveData110 record;
    record.reviewed = true;
    record.items = c.items;
    record.newItems = c.newItems;
    WriteSave(4, {"Mailer"}, record);
    StartGame();
    ASSERT_TRUE(Shows(Build()->OpenBtn()));
    Zarel::BuildSubHouse* house = Build()->House();
    ASSERT_NE(house, nullptr);
    EXPECT_EQ(house->gameObject()->ActiveInHierarchy(), c.house);
    // Without a house button there is no badge to read and nothing to tap.
    if (!c.house) return;
    EXPECT_TRUE(house->GoToHouseBtn()->interactable());
    Engine::GameObject* badge = house->NewItems()->gameObject();
    // The badge's own switch is checked here, and its text only when a badge is expected.
    EXPECT_EQ(badge->ActiveSelf(), !c.badge.empty());
    if (!c.badge.empty()) {
        EXPECT_EQ(badge->GetComponentInChildren<Engine::UiText>()->Text(), c.badge);
    }
    TapButton(house->GoToHouseBtn());
    Step(2);
    EXPECT_FALSE(Build()->gameObject()->ActiveSelf()) << "the level goes over to the house";
}

// The last two rows both have new items but differ in the flag: with it off, two new items give
// the badge "2"; with it on, the new "Sofa" gives no badge although the house button is there.
INSTANTIATE_TEST_SUITE_P(
    Saves, HouseButton,
    ::testing::Values(
        HouseButtonCase{"NoItems", {}, {}, false, false, ""},
        HouseButtonCase{"ItemsNoneNew", {"Sofa"}, {}, false, true, ""},
        HouseButtonCase{"TwoNew", {"Sofa", "Bathtub"}, {"Sofa", "Bathtub"}, false, true, "2"},
        HouseButtonCase{"NewGoStraightToTheHouse", {"Sofa"}, {"Sofa"}, true, true, ""}),
    Testing::CaseName());

TEST_F(BuildSubPanelTest, TheChallengeButtonStaysAwayWhileNoChallengeIsOpen) {
    WriteSave(4, {"Mailer"});
    StartGame();
    ASSERT_TRUE(Shows(Build()->OpenBtn()));
    EXPECT_FALSE(Build()->Challenge()->gameObject()->ActiveSelf());
}

TEST_F(BuildSubPanelTest, TheChallengeButtonOpensTheChallenges) {
    WriteSave(4, {"Mailer"});
    StartGame();
    Zarel::BuildSubChallenge* challenge = Build()->Challenge();
    // This save opens no challenge, as the test above shows, so the button is switched on and made
    // tappable by hand. The frame after that runs before the tap looks for the button on the
    // screen.
    challenge->gameObject()->SetActive(true);
    challenge->SetInteractable(true);
    Step();
    TapButton(challenge->ChallengeBtn());
    Step();
    EXPECT_TRUE(Ui().IsOverlayActive<Zarel::ChallengeOverlay>());
}

} // namespace
