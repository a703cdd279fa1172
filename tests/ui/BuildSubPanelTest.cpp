#include "ui/BuildSubPanel.h"

#include "support/LevelScene.h"
#include "ui/IngameWorldProgress.h"

#include <gtest/gtest.h>

namespace {

class BuildSubPanelTest : public Test::LevelScene {};

TEST_F(BuildSubPanelTest, TheButtonsShownStepAsideWhileTheAreaBuildsByItselfAndOnlyTheyComeBack) {
    Zarel::SaveData110 record;
    record.reviewed = true;
    WriteSave(4, {"Mailer"}, record);
    StartGame();
    Zarel::IngamePanel& panel = *Mode().IngamePanel();
    ASSERT_TRUE(Shows(Build()->OpenBtn()));
    ASSERT_FALSE(Shows(Build()->OrderBtn()));

    panel.OnAutoBuildOn();
    EXPECT_FALSE(Shows(Build()->OpenBtn()));
    EXPECT_FALSE(panel.WorldProgress()->gameObject()->ActiveSelf())
        << "the progress steps aside too";

    panel.OnAutoBuildClosed();
    EXPECT_TRUE(Shows(Build()->OpenBtn()));
    EXPECT_FALSE(Shows(Build()->OrderBtn())) << "a button hidden before stays hidden";
    EXPECT_TRUE(panel.WorldProgress()->gameObject()->ActiveSelf());

    Build()->SetActiveButton(nullptr);
    Build()->PopState();
    EXPECT_FALSE(Shows(Build()->OpenBtn())) << "a state comes back once";
}

} // namespace
