/*
 * Drives the in-game panel through a running game and reads back what its displays show: the ten
 * level slots, box progress, tokens, moves and prize. A test starts from a written save and then
 * either opens a box, calls the panel's SetAsMain or SetAsKeyObtained, or sets a value that a
 * display follows. Timed behaviour is checked by stepping simulated seconds and sampling before
 * and after the expected moment.
 */
#include "platform/ui/UiText.h"
#include "support/CaseName.h"
#include "support/LevelScene.h"
#include "ui/IngameBoxProgress.h"
#include "ui/IngameLevelNumber.h"
#include "ui/IngameWorldProgress.h"
#include "ui/MoveCounter.h"
#include "ui/TokenCounter.h"
#include "ui/WorldProgressSlot.h"
#include "ui/ingameWorldProgressPrize.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using SlotState = Zarel::WorldProgressSlot::State;

class IngameProgressTest : public Test::LevelScene {
protected:
    // The switch and the save are both in place before StartGame. The record is taken by value, so
    // a test can fill in tokens and leave the rest to this helper.
    void Start(int level, Zarel::SaveData110 record = {}) {
        sdk.remoteVariables.SetOverride("B_MOVES", true);
        record.reviewed = true;
        WriteSave(level, {"Mailer", "TapeBox"}, record);
        StartGame();
    }
    Zarel::IngamePanel& Panel() { return *Mode().IngamePanel(); }
    // A null element counts as hidden, and so does an active one under an inactive parent, because
    // the whole hierarchy is asked.
    static bool Shown(const Engine::Component* element) {
        return element && element->gameObject()->ActiveInHierarchy();
    }
    std::vector<SlotState> SlotStates() {
        std::vector<SlotState> out;
        for (const Zarel::WorldProgressSlot* slot : Panel().WorldProgress()->Slots())
            out.push_back(slot->GetState());
        return out;
    }
};

struct StretchCase {
    std::string name;
    int level;
    bool completed;
    // Counts the completed slots before the level's own, which is described by the next field
    // instead.
    int completedSlots;
    SlotState at; // the state of the level's own slot
};

class WorldProgressStretch : public IngameProgressTest,
                             public ::testing::WithParamInterface<StretchCase> {};

TEST_P(WorldProgressStretch, ShowsTheLevelsSlotAmongItsTen) {
    const StretchCase& c = GetParam();
    Start(2);
    // The game is started on level 2 throughout; this call alone moves the panel to the level of
    // the case.
    Panel().SetAsMain(c.level, c.completed);
    const std::vector<SlotState> states = SlotStates();
    // Stops the test here on a wrong count, since the loop below indexes ten entries.
    ASSERT_EQ(states.size(), 10u);
    const int own = Zarel::IngameWorldProgress::SlotOf(c.level);
    for (int i = 0; i < 10; ++i) {
        // The level's own slot is matched first, so its state comes from the case. For level 25
        // done, slots 0 to 3 are completed, its own slot is completed too and the later ones are
        // open.
        const SlotState expected = i == own               ? c.at
                                   : i < c.completedSlots ? SlotState::Completed
                                                          : SlotState::Open;
        EXPECT_EQ(states[static_cast<std::size_t>(i)], expected) << "slot " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Levels, WorldProgressStretch,
    ::testing::Values(StretchCase{"First", 1, false, 0, SlotState::Current},
                      StretchCase{"Tenth", 10, false, 9, SlotState::Current},
                      StretchCase{"TenthDone", 10, true, 9, SlotState::Completed},
                      StretchCase{"EleventhStartsAgain", 11, false, 0, SlotState::Current},
                      StretchCase{"Middle", 25, true, 4, SlotState::Completed}),
    Testing::CaseName());

TEST_F(IngameProgressTest, TheWorldViewNamesTheLevelAndShowsThePrizeAndNoBoxProgress) {
    Start(7);
    EXPECT_EQ(Panel().LevelNumber()->GetComponent<Engine::UiText>()->Text(), "level 7");
    EXPECT_TRUE(Shown(Panel().WorldProgress()));
    EXPECT_TRUE(Shown(Panel().WorldProgress()->Prize()));
    EXPECT_FALSE(Shown(Panel().BoxProgress()));
    EXPECT_FALSE(Shown(Panel().Moves()));
    EXPECT_TRUE(Shown(Panel().Tokens())) << "level 7 is past the first token level";
}

TEST_F(IngameProgressTest, TheBoxViewShowsTheBoxProgressAndMovesAndHidesTokensAndPrize) {
    Start(7);
    OpenNextBox();
    EXPECT_TRUE(Shown(Panel().BoxProgress()));
    EXPECT_TRUE(Shown(Panel().Moves()));
    // The test never sets a count, so a number above zero can only have come from the game.
    EXPECT_GT(Panel().Moves()->CachedCount(), 0) << "bound to the moves left";
    EXPECT_FALSE(Shown(Panel().Tokens()));
    EXPECT_FALSE(Shown(Panel().WorldProgress()->Prize()));
    EXPECT_TRUE(Shown(Panel().LevelNumber()));
}

TEST_F(IngameProgressTest, TheBoxProgressFollowsTheBoxAtASteadyPace) {
    Start(7);
    OpenNextBox();
    auto* progress = assets.Get<Zarel::Base::FloatValue>("data/values/boxProgress");
    // The bar fills at 0.6 in 0.9 s, or two thirds of a bar per second, so reaching 0.2 takes 0.3
    // s and is over within this half second.
    progress->SetValue(0.2f);
    StepSeconds(0.5f);
    ASSERT_NEAR(Panel().BoxProgress()->Fill(), 0.2f, 1e-4f);
    progress->SetValue(0.8f);
    // In 0.45 s the bar gains 0.3 and stands at 0.5, halfway to its target. The tolerance of 0.03
    // allows about 0.045 s of frame rounding. The other 0.3 needs 0.45 s more, which the next step
    // covers.
    StepSeconds(0.45f);
    EXPECT_NEAR(Panel().BoxProgress()->Fill(), 0.5f, 0.03f) << "0.6 of a bar takes 0.9 s";
    StepSeconds(0.5f);
    EXPECT_NEAR(Panel().BoxProgress()->Fill(), 0.8f, 1e-4f);
}

TEST_F(IngameProgressTest, TheTokenCounterIsHiddenBeforeTheFirstTokenLevel) {
    for (int level : {1, 2})
        EXPECT_FALSE(Zarel::IngamePanel::ShowsTokens(level, 3, true)) << level;
    Start(2);
    EXPECT_FALSE(Shown(Panel().Tokens()));
    // Moves the running panel on to level 3, the first that shows tokens, without starting a new
    // game.
    Panel().SetAsMain(3, false);
    EXPECT_TRUE(Shown(Panel().Tokens()));
}

TEST_F(IngameProgressTest, AddTokenLightsTheNextPlaceUntilTheSaveHoldsThree) {
    Zarel::SaveData110 record;
    record.tokens = 2;
    Start(5, record);
    Zarel::TokenCounter& tokens = *Panel().Tokens();
    EXPECT_EQ(tokens.Lit(), 2);
    Panel().AddToken();
    EXPECT_EQ(Save().Tokens(), 3);
    EXPECT_EQ(tokens.Lit(), 3);
    // Calls the full counter directly instead of going through the panel; neither the save nor the
    // lit places may pass three.
    tokens.AddToken();
    EXPECT_EQ(Save().Tokens(), 3) << "three is the most";
    EXPECT_EQ(tokens.Lit(), 3);
}

TEST_F(IngameProgressTest, TheMoveCounterShowsNoNegativeMovesAndGoesAfterTheLast) {
    Start(7);
    OpenNextBox();
    Zarel::MoveCounter& moves = *Panel().Moves();
    moves.SetCount(-2);
    EXPECT_EQ(moves.GetComponentInChildren<Engine::UiText>()->Text(), "0");
    // Passes through 1 so that reaching 0 is a change. The counter is still there 0.3 s later and
    // gone by 0.7 s.
    moves.SetCount(1);
    moves.SetCount(0);
    StepSeconds(0.3f);
    EXPECT_FALSE(moves.IsHidden());
    StepSeconds(0.4f);
    EXPECT_TRUE(moves.IsHidden());
}

TEST_F(IngameProgressTest, TheKeyViewCompletesTheStretchAndCelebratesThePrize) {
    Start(10);
    // Level 10 owns the last slot of its stretch, and this leaves that slot current, not
    // completed. The completed state read below is therefore the work of SetAsKeyObtained.
    Panel().SetAsMain(10, false);
    Panel().SetAsKeyObtained();
    EXPECT_EQ(SlotStates().back(), SlotState::Completed);
    EXPECT_TRUE(Panel().WorldProgress()->Prize()->IsAnimating());
}

} // namespace
