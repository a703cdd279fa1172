/*
 * Tests the timed challenges from the time format up to a bot playing one. The fixture writes a
 * save, starts the game and opens the challenge list; its helpers then tap through a challenge
 * while the tests step the frames. Results are compared in several places: the play overlay's
 * state, the list's slots, the save and the recorded analytics events. The helpers build on each
 * other, so a challenge has to be started before its box is tapped or its time runs out.
 */
#include "bonus/ChallengePlayOverlay.h"
#include "bonus/ChallengePlayParts.h"
#include "bonus/ChallengePlayTimer.h"
#include "bonus/ChallengeTimeText.h"
#include "bot/AutoplayBot.h"
#include "box/BoxSolver.h"
#include "box/ChallengeDB.h"
#include "platform/sdk/Adverts.h"
#include "platform/ui/UiText.h"
#include "support/CaseName.h"
#include "support/LevelScene.h"
#include "ui/ChallengeOverlay.h"
#include "ui/ChallengeSlot.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::Contains;
using ::testing::Not;
using Zarel::ChallengePlayOverlay;
using State = Zarel::ChallengeData::State;

struct TimeTextCase {
    std::string name;
    float seconds;
    std::string text;
};

class ChallengeTimeTextTest : public ::testing::TestWithParam<TimeTextCase> {};

TEST_P(ChallengeTimeTextTest, ReadsSecondsAndHundredths) {
    EXPECT_EQ(Zarel::ChallengeTimeText::Format(GetParam().seconds), GetParam().text);
}

// The part before the colon is whole seconds, not minutes, so 125.5 reads 125:50. 0.999 must not
// round up to a hundred hundredths. 0.125 and 0.375 are exact in binary, so they are true halves:
// 12.5 goes to 12 and 37.5 to 38.
INSTANTIATE_TEST_SUITE_P(
    Times, ChallengeTimeTextTest,
    ::testing::Values(TimeTextCase{"Short", 7.25f, "07:25"}, TimeTextCase{"Long", 125.5f, "125:50"},
                      TimeTextCase{"HundredthsStayBelowAHundred", 0.999f, "00:99"},
                      TimeTextCase{"HalfGoesToTheEvenHundredthDown", 0.125f, "00:12"},
                      TimeTextCase{"HalfGoesToTheEvenHundredthUp", 0.375f, "00:38"},
                      TimeTextCase{"NegativeIsZero", -2.0f, "00:00"}),
    Testing::CaseName());

// The challenge screen as the panel's challenge button opens it, with the shipped
// catalogue; every tap after that goes through the touch layer.
class ChallengeTest : public Test::LevelScene {
protected:
    // The save has to be written before the game starts. At level 8 the first challenge is open
    // while the third is still closed.
    void OpenChallenges(int level = 8) {
        WriteSave(level, {"Mailer"});
        StartGame();
        Ui().ShowOverlay<Zarel::ChallengeOverlay>();
        Step();
    }
    // These accessors dereference without a check, so the game must be running and the overlay
    // must exist.
    Zarel::ChallengeOverlay& Challenges() { return *Ui().GetOverlay<Zarel::ChallengeOverlay>(); }
    ChallengePlayOverlay& Play() { return *Ui().GetOverlay<ChallengePlayOverlay>(); }
    Zarel::ChallengeSlot& Slot(int index) { return *Challenges().Slots()[index]; }
    Zarel::ChallengeDB& Db() {
        return *assets.Get<Zarel::ChallengeDB>("data/catalogue/ChallengeDB");
    }
    // Uses EXPECT because ASSERT needs a function that returns void; on a failed lookup the caller
    // gets the default data.
    Zarel::ChallengeData First() {
        Zarel::ChallengeData challenge;
        EXPECT_TRUE(Db().TryGetChallenge(0, challenge));
        return challenge;
    }

    // Taps the first challenge's play button and waits until its box takes taps.
    void StartFirstChallenge() {
        TapButton(Slot(0).PlayBtn());
        // The frame limit turns a box that never becomes playable into a failed assertion instead
        // of an endless loop.
        for (int frame = 0; frame < 300 && !TheLevel().IsBoxPlayable(); ++frame)
            Step();
        ASSERT_TRUE(TheLevel().IsBoxPlayable());
        StepSeconds(1); // the puzzle camera arrives
    }
    // A failed ASSERT in a helper leaves only the helper, and the calling test goes on. The wait
    // at the end uses up game time, which matters to tests that read the countdown.
    void TapBoxOnce() {
        Zarel::BoxSolver solver(*TheLevel().CurrentBox(), fingers);
        const auto tap = solver.NextTap();
        ASSERT_TRUE(tap.has_value());
        ASSERT_TRUE(fingers.TapAt(tap->point));
        solver.WaitUntilSettled();
    }
    void SolveAndBurst() {
        Zarel::Box& box = *TheLevel().CurrentBox();
        while (!box.IsSolved())
            TapBoxOnce();
        // Solving alone does not finish the box: the foam needs its own taps, and a visible point
        // is looked up afresh for each.
        for (int tap = 0; tap < Zarel::Box::StyroTapsToComplete; ++tap) {
            const auto foam = Zarel::BoxSolver::VisibleFoamPoint(box);
            ASSERT_TRUE(foam.has_value());
            ASSERT_TRUE(fingers.TapAt(*foam));
            StepSeconds(0.2f);
        }
    }
    // Needs a challenge in its Start state. The tap comes first because the countdown waits for
    // it, and the extra half second carries the clock past the limit.
    void RunOutOfTime() {
        TapBoxOnce();
        StepSeconds(static_cast<float>(First().seconds) + 0.5f);
        ASSERT_EQ(Play().CurrentState(), ChallengePlayOverlay::State::Fail);
    }
    std::vector<std::string> DesignEvents() const {
        std::vector<std::string> names;
        // Other kinds of event are left out, so the tests match names of design events alone.
        for (const Engine::AnalyticsEvent& e : sdk.analytics.Events())
            if (e.kind == Engine::AnalyticsEventKind::Design) names.push_back(e.name);
        return names;
    }
    // A null part counts as not shown, and so does a part under a hidden parent. This overload
    // would hide those of the base class, hence the using declaration after it.
    static bool Shows(const Engine::Component* part) {
        return part && part->gameObject()->ActiveInHierarchy();
    }
    using LevelScene::Shows;
};

TEST_F(ChallengeTest, AChallengeIsClosedBelowItsLevelAndTheListOpensOnlyAfterTheFirstLevel) {
    WriteSave(3, {"Mailer"});
    StartGame();
    // The level comes from the catalogue, so the checks hold for whatever level the first
    // challenge is given.
    const int first = First().level;
    // The boundary is inclusive: one level below is closed, the level itself is open.
    EXPECT_EQ(Db().GetChallengeState(0, first - 1), State::Closed);
    EXPECT_EQ(Db().GetChallengeState(0, first), State::Open);
    // The list lags one level behind: at the first challenge's own level it is still closed.
    EXPECT_FALSE(Db().AnyChallengesOpen(first));
    EXPECT_TRUE(Db().AnyChallengesOpen(first + 1));
    // Count() is one past the last index, so even a high level gives Unknown.
    EXPECT_EQ(Db().GetChallengeState(Db().Count(), 100), State::Unknown);
    Save().TimeChallengeFailed(0);
    // The same query gave Closed above; only the saved failure has changed.
    EXPECT_EQ(Db().GetChallengeState(0, first - 1), State::Failed) << "the saved result wins";
}

TEST_F(ChallengeTest, EachSlotShowsItsChallengesStateAndASavedFailureOffersARetryAtAnyLevel) {
    WriteSave(8, {"Mailer"});
    StartGame();
    const int last = Db().Count() - 1;
    // Both results are saved before the overlay is shown, so its first display must already
    // reflect them.
    Save().TimeChallengeFailed(last);
    Save().TimeChallengeCompleted(1);
    Ui().ShowOverlay<Zarel::ChallengeOverlay>();
    Step();
    // There may be spare slots but not too few, since the checks below index up to the last
    // challenge.
    ASSERT_GE(static_cast<int>(Challenges().Slots().size()), Db().Count());
    EXPECT_EQ(Slot(0).ShownState(), State::Open);
    EXPECT_TRUE(Shows(Slot(0).PlayBtn()));
    EXPECT_EQ(Slot(1).ShownState(), State::Completed);
    // A completed challenge offers neither play nor retry.
    EXPECT_FALSE(Shows(Slot(1).PlayBtn()));
    EXPECT_FALSE(Shows(Slot(1).TryAgainBtn()));
    EXPECT_EQ(Slot(2).ShownState(), State::Closed);
    EXPECT_FALSE(Shows(Slot(2).PlayBtn()));
    EXPECT_EQ(Slot(last).ShownState(), State::Failed) << "level 8 is below its level";
    EXPECT_TRUE(Shows(Slot(last).TryAgainBtn()));
    EXPECT_FALSE(Mode().Level()->BoxQueue()->IsOn()) << "the queue is put away meanwhile";
}

TEST_F(ChallengeTest, TheCountdownStartsAtTheFirstTapOnTheBoxNotWhenTheBoxArrives) {
    OpenChallenges();
    StartFirstChallenge();
    const float limit = static_cast<float>(First().seconds);
    EXPECT_FALSE(Ui().IsOverlayActive<Zarel::ChallengeOverlay>());
    ASSERT_TRUE(Ui().IsOverlayActive<ChallengePlayOverlay>());
    // Five idle seconds with the box ready must not cost any time, so the time left is compared
    // with the full limit.
    StepSeconds(5);
    EXPECT_EQ(Play().CurrentState(), ChallengePlayOverlay::State::Start);
    EXPECT_FLOAT_EQ(Play().TimeLeft(), limit);
    EXPECT_EQ(Play().Timer()->Time(), Zarel::ChallengeTimeText::Format(limit));
    EXPECT_TRUE(Shows(Play().StartInfo()));
    EXPECT_THAT(DesignEvents(), Contains("Challenge:Start:Time_0"));
    // Start is reported when the challenge opens, Play only once the countdown runs.
    EXPECT_THAT(DesignEvents(), Not(Contains("Challenge:Play:Time_0")));

    TapBoxOnce();
    EXPECT_EQ(Play().CurrentState(), ChallengePlayOverlay::State::Play);
    EXPECT_FALSE(Shows(Play().StartInfo()));
    StepSeconds(2);
    // The tolerance covers the time TapBoxOnce spends waiting for the box to settle, which is
    // counted as well as the 2 seconds.
    EXPECT_NEAR(Play().TimeLeft(), limit - 2, 0.6f) << "counted from the tap";
    EXPECT_THAT(DesignEvents(), Contains("Challenge:Play:Time_0"));
}

TEST_F(ChallengeTest, AChallengeGivenUpPaysNothingSavesTheFailureAndReturnsToTheLevel) {
    OpenChallenges();
    // Taken before the challenge so that the end of the test can prove nothing was paid.
    const int money = Save().Money();
    StartFirstChallenge();
    RunOutOfTime();
    EXPECT_TRUE(Shows(Play().Fail()));
    EXPECT_EQ(Play().Timer()->CurrentLook(), Zarel::ChallengePlayTimer::Look::Zero);
    // Sets the shared completion value by hand to imitate a box finished too late; the Fail state
    // must hold.
    assets.Get<Zarel::Base::BoolValue>("data/values/boxCompleted")->SetValue(true);
    EXPECT_EQ(Play().CurrentState(), ChallengePlayOverlay::State::Fail)
        << "a box finished after the time is no win";

    TapButton(Play().Fail()->ContinueBtn());
    Step();
    EXPECT_FALSE(Ui().IsOverlayActive<ChallengePlayOverlay>());
    EXPECT_EQ(TheLevel().CurrentBox(), nullptr) << "the challenge box is cleaned up";
    ASSERT_TRUE(Ui().IsOverlayActive<Zarel::ChallengeOverlay>());
    // The slot and the save are checked separately, as the list could show a result that was never
    // stored.
    EXPECT_EQ(Slot(0).ShownState(), State::Failed);
    EXPECT_EQ(Save().GetTimeChallengeState(0), State::Failed);
    EXPECT_THAT(DesignEvents(), Contains("Challenge:OutOfTime:Time_0"));
    EXPECT_THAT(DesignEvents(), Contains("Challenge:Failed:Time_0"));
    // The late completion above must not have been reported as a win either.
    EXPECT_THAT(DesignEvents(), Not(Contains("Challenge:Complete:Time_0")));

    TapButton(Challenges().CloseBtn());
    StepSeconds(1);
    EXPECT_TRUE(Shows(Build()->OpenBtn())) << "back to the waiting box";
    EXPECT_EQ(Save().Money(), money);
    // Giving up leaves the level where it was.
    EXPECT_EQ(Save().Level(), 8);
}

TEST_F(ChallengeTest, TenSecondsForAVideoStartAgainAtTheNextTapAndOnlyAfterTheTimeRanOut) {
    OpenChallenges();
    StartFirstChallenge();
    // Adding time before the clock has run out is ignored, so the time left stays at the full
    // limit.
    Play().AddTime(Zarel::ChallengePlayFail::AddedSeconds);
    EXPECT_EQ(Play().CurrentState(), ChallengePlayOverlay::State::Start) << "nothing to add yet";
    EXPECT_FLOAT_EQ(Play().TimeLeft(), static_cast<float>(First().seconds));
    RunOutOfTime();

    TapButton(Play().Fail()->AddTimeBtn());
    // Lets the rewarded video play to its end, with half a second to spare.
    StepSeconds(Engine::Adverts::DefaultSeconds + 0.5f);
    EXPECT_EQ(Play().CurrentState(), ChallengePlayOverlay::State::Start);
    EXPECT_FALSE(Shows(Play().Fail()));
    // This reads ten seconds and no hundredths, not ten minutes.
    EXPECT_EQ(Play().Timer()->Time(), "10:00") << "the new limit, not added to what was left";
    // The clock waits again after the video, so two idle seconds leave the ten untouched until the
    // next tap.
    StepSeconds(2);
    EXPECT_FLOAT_EQ(Play().TimeLeft(), 10.0f);
    TapBoxOnce();
    EXPECT_EQ(Play().CurrentState(), ChallengePlayOverlay::State::Play);
    EXPECT_FLOAT_EQ(Play().Timer()->AnimationSpeed(), 1.0f);
    // Steps to 2.5 seconds, inside the last three, where the timer's animation doubles its speed.
    // The frame limit ends the loop if the clock stands still.
    for (int frame = 0; frame < 900 && Play().TimeLeft() > 2.5f; ++frame)
        Step();
    EXPECT_FLOAT_EQ(Play().Timer()->AnimationSpeed(), 2.0f) << "the last three seconds hurry";
}

TEST_F(ChallengeTest, ABoxOpenedInTimeWinsIsSavedCompletedAndTheChallengesComeBack) {
    OpenChallenges();
    const int money = Save().Money();
    StartFirstChallenge();
    SolveAndBurst();
    // The win comes with the last foam tap, before any button is pressed, and the save already
    // holds it.
    ASSERT_EQ(Play().CurrentState(), ChallengePlayOverlay::State::Win);
    EXPECT_TRUE(Shows(Play().Win()));
    EXPECT_EQ(Save().GetTimeChallengeState(0), State::Completed);
    EXPECT_THAT(DesignEvents(), Contains("Challenge:Complete:Time_0"));
    TapButton(Play().Win()->ContinueBtn());
    // The list may take some frames to return after the button, so the test waits, but not for
    // ever.
    for (int frame = 0; frame < 300 && !Ui().IsOverlayActive<Zarel::ChallengeOverlay>(); ++frame)
        Step();
    ASSERT_TRUE(Ui().IsOverlayActive<Zarel::ChallengeOverlay>());
    EXPECT_FALSE(Ui().IsOverlayActive<ChallengePlayOverlay>());
    EXPECT_EQ(Slot(0).ShownState(), State::Completed);
    EXPECT_EQ(Save().Money(), money) << "a challenge pays no coins";
}

TEST_F(ChallengeTest, TheBotPlaysAChallengeFromTheChallengeScreenAndGoesOnWithTheLevel) {
    OpenChallenges();
    Zarel::AutoplayBot player(runtime, true);
    Zarel::AutoplayLevel played;
    ASSERT_TRUE(player.PlayLevel(played)) << player.Failure();
    // Winning and failing are both accepted here; what counts is that the bot left a saved result.
    EXPECT_NE(Save().GetTimeChallengeState(0), State::Unknown);
    EXPECT_THAT(DesignEvents(), Contains("Challenge:Play:Time_0"));
    // The save began at level 8, so reaching 9 shows that the bot finished the ordinary level too.
    EXPECT_EQ(Save().Level(), 9);
}

} // namespace
