/*
 * Drives tweens frame by frame and checks the values they write, the callbacks they raise and the
 * state their handles report. Most tests start a tween on a local variable through a getter and
 * setter, advance the fixture's clock with Step at 60 frames to the second, then read the variable
 * back, so frame counts turn directly into progress. The tweens live in a manager while the test
 * holds a light handle that stays usable after the tween is gone. Callbacks capture locals by
 * reference, so those locals must stay in scope for as long as the tween is stepped. The last
 * three tests set up managers and scopes by hand to cover handles without a live manager.
 */
#include "platform/log/Log.h"
#include "platform/scene/ObjectLife.h"
#include "platform/tween/TweenFixture.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <memory>

using namespace Engine;

using TweenTest = TweenFixture;

TEST_F(TweenTest, FloatTweenEndsExactlyOnItsLastFrameAndIsKilled) {
    float x = 0;
    int completions = 0;
    int updates = 0;
    auto tween = Linear(x, 10, 1).OnComplete([&] { ++completions; }).OnUpdate([&] { ++updates; });
    Step(30);
    EXPECT_NEAR(x, 5.f, 1e-4f);
    EXPECT_TRUE(tween.IsPlaying());
    Step(30);
    // An exact comparison on purpose: the last frame must write the end value itself, because
    // sixty added frame times need not sum to exactly one second.
    EXPECT_EQ(x, 10.f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(updates, 60);
    EXPECT_FALSE(tween.IsActive());
    // The handle still answers that the tween completed although it was killed on the same frame,
    // so completion has to be remembered beyond the tween's active life.
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_EQ(manager.ActiveCount(), 0);
}

TEST_F(TweenTest, UsesTheDefaultEaseOrACurveWhenAsked) {
    float eased = 0;
    // No SetEase here, so the default ease applies. At t = 0.25 it gives 1 - 0.75 * 0.75 = 0.4375,
    // hence 4.375 out of 10.
    Tweens::To([&] { return eased; }, [&](float v) { eased = v; }, 10.f, 1);
    float curved = 0;
    // Curve time is mapped onto the tween's progress, whatever its key range.
    Linear(curved, 1, 1).SetEase(AnimationCurve::EaseInOut(0, 0, 4, 1));
    Step(15);
    EXPECT_NEAR(eased, 10 * (1 - 0.75f * 0.75f), 1e-4f); // OutQuad at a quarter
    // The curve's keys run from 0 to 4, so a quarter of the tween reads the curve at time 1.
    // Smoothstep there is 3 * 0.0625 - 2 * 0.015625 = 0.15625.
    EXPECT_NEAR(curved, 0.15625f, 1e-4f);
}

TEST_F(TweenTest, TweensVectorsRotationsAndColours) {
    glm::vec3 position(0);
    Tweens::To([&] { return position; }, [&](glm::vec3 v) { position = v; }, glm::vec3(2, 4, -6), 1)
        .SetEase(Ease::Linear);
    glm::quat rotation(1, 0, 0, 0);
    // 350 degrees about y is -10 degrees the short way.
    const glm::quat end = glm::angleAxis(glm::radians(350.f), glm::vec3(0, 1, 0));
    Tweens::To([&] { return rotation; }, [&](glm::quat q) { rotation = q; }, end, 1)
        .SetEase(Ease::Linear);
    Color color = Color::Black();
    Tweens::To([&] { return color; }, [&](Color c) { color = c; }, Color::White(), 1)
        .SetEase(Ease::Linear);
    Step(30);
    EXPECT_NEAR(position.y, 2.f, 1e-4f);
    EXPECT_NEAR(position.z, -3.f, 1e-4f);
    const glm::quat halfway = glm::angleAxis(glm::radians(-5.f), glm::vec3(0, 1, 0));
    // A quaternion and its negation are the same rotation, so the dot product may come out as 1 or
    // -1 and its absolute value is compared.
    EXPECT_NEAR(std::abs(glm::dot(rotation, halfway)), 1.f, 1e-5f);
    EXPECT_NEAR(color.r, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(color.a, 1.f);
}

TEST_F(TweenTest, RelativeEndIsAddedToTheValueReadWhenTheDelayEnds) {
    float x = 2;
    Linear(x, 3, 0.5f).SetRelative().SetDelay(0.5f);
    Step(10);
    x = 4; // changed during the delay: the tween starts from here
    Step(20);
    // Frame 30 is where the half second of delay runs out, so the tween has not moved x from the 4
    // written during the delay.
    EXPECT_NEAR(x, 4.f, 1e-4f);
    Step(30);
    // 4 + 3 = 7. A start read when the tween was created would have ended at 5 instead.
    EXPECT_EQ(x, 7.f);
}

TEST_F(TweenTest, FromJumpsToItsStartAtOnceAndEndsAtTheCurrentValue) {
    float x = 10;
    const auto get = [&] { return x; };
    const auto set = [&](float v) { x = v; };
    Tweens::From<float>(get, set, 0, 1).SetEase(Ease::Linear).SetDelay(1);
    // The start value is written by the factory call itself, before a single step and in spite of
    // the delay. The end value 10 has to be read before that write, or it would be lost.
    EXPECT_EQ(x, 0.f);
    Step(90);
    // 90 frames are 60 of delay and 30 of movement, halfway from 0 to 10.
    EXPECT_NEAR(x, 5.f, 1e-4f);
    Step(30);
    EXPECT_EQ(x, 10.f);

    float y = 10;
    // The final true makes the start relative to the current value: 10 + 5 = 15.
    Tweens::From<float>([&] { return y; }, [&](float v) { y = v; }, 5, 1, true);
    EXPECT_EQ(y, 15.f);
}

TEST_F(TweenTest, RestartAndYoyoLoops) {
    float restart = 0;
    float yoyo = 0;
    float endless = 0;
    auto restartTween = Linear(restart, 10, 1).SetLoops(2);
    auto yoyoTween = Linear(yoyo, 10, 1).SetLoops(2, LoopType::Yoyo);
    auto endlessTween = Linear(endless, 10, 1).SetLoops(-1, LoopType::Yoyo);
    // 75 frames are 1.25 loops. The restarting tween is a quarter into its second pass at 2.5,
    // while the yoyo is a quarter of the way back at 10 - 2.5 = 7.5.
    Step(75);
    EXPECT_NEAR(restart, 2.5f, 1e-3f);
    EXPECT_NEAR(yoyo, 7.5f, 1e-3f);
    EXPECT_EQ(restartTween.CompletedLoops(), 1);
    Step(45);
    EXPECT_EQ(restart, 10.f);
    // After two loops a yoyo finishes where it began, so its exact final value is the start and
    // not the end passed to Linear.
    EXPECT_EQ(yoyo, 0.f);
    EXPECT_FALSE(restartTween.IsActive());
    EXPECT_FALSE(yoyoTween.IsActive());
    Step(600);
    EXPECT_TRUE(endlessTween.IsPlaying());
    // 720 frames make twelve loops, an even number, which brings the yoyo back to 0. It has no
    // final frame to snap its value, so a tolerance is needed.
    EXPECT_NEAR(endless, 0.f, 1e-3f);
}

TEST_F(TweenTest, UnscaledTweensRunWhileGameTimeIsStopped) {
    float scaled = 0;
    float unscaled = 0;
    Linear(scaled, 1, 1);
    Linear(unscaled, 1, 1).SetUpdate();
    // Update takes the scaled time step first and the unscaled one second. A zero in first place
    // is a stopped game, and SetUpdate moves a tween over to the second clock.
    for (int i = 0; i < 30; ++i)
        manager.Update(0, frame);
    EXPECT_EQ(scaled, 0.f);
    EXPECT_NEAR(unscaled, 0.5f, 1e-4f);
}

TEST_F(TweenTest, ABrokenClockOrJumpTargetStopsNothing) {
    float x = 0;
    auto endless = Linear(x, 1, 1).SetLoops(-1);
    // Infinite time on a tween with endless loops has no last loop to stop at, so the step has to
    // be dropped before it reaches the tween's clock.
    manager.Update(std::numeric_limits<float>::infinity(), std::nanf(""));
    EXPECT_EQ(x, 0.f);
    // A NaN kept as elapsed time would spoil each later sum. The jump must leave the clock at 0
    // and still play, so thirty frames later x is 0.5.
    endless.Goto(std::nanf(""), true);
    Step(30);
    EXPECT_NEAR(x, 0.5f, 1e-4f);
}

TEST_F(TweenTest, KeptAliveTweenReplaysWithNewValues) {
    float fill = 0;
    // Without SetAutoKill(false) the tween would be gone after its first run and the later Restart
    // calls would have nothing to replay.
    auto bar = Linear(fill, 1, 0.2f).SetAutoKill(false).Pause();
    Step(10);
    EXPECT_EQ(fill, 0.f);

    bar.ChangeValues(fill, 0.5f, 0.3f).Restart();
    Step(18);
    EXPECT_EQ(fill, 0.5f);
    EXPECT_TRUE(bar.IsActive());
    EXPECT_TRUE(bar.IsComplete());
    EXPECT_FALSE(bar.IsPlaying());

    // New values clear the completed state at once, before the restart.
    bar.ChangeValues(fill, 0.25f, 0.25f);
    EXPECT_FALSE(bar.IsComplete());
    bar.Restart();
    Step(6);
    // 6 of 15 frames is 0.4 of the way from 0.5 down to 0.25: 0.5 - 0.4 * 0.25 = 0.4.
    EXPECT_NEAR(fill, 0.4f, 1e-4f);
    Step(9);
    EXPECT_EQ(fill, 0.25f);
}

TEST_F(TweenTest, PausePlayRewindAndRestart) {
    float x = 0;
    auto tween = Linear(x, 10, 1).SetDelay(0.5f);
    Step(60);
    EXPECT_NEAR(x, 5.f, 1e-4f);
    tween.Pause();
    Step(30);
    EXPECT_NEAR(x, 5.f, 1e-4f);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    Step(6);
    // The pause used up no tween time: 30 moving frames before it and 6 after it give 36 / 60 of
    // 10.
    EXPECT_NEAR(x, 6.f, 1e-4f);

    // Rewind writes the start value immediately and leaves the tween paused, which is why the next
    // thirty frames change nothing.
    tween.Rewind();
    EXPECT_EQ(x, 0.f);
    EXPECT_FALSE(tween.IsPlaying());
    Step(30);
    EXPECT_EQ(x, 0.f);

    tween.Restart(); // the delay plays again
    // The delay lasts 30 frames, so 29 still fall inside it. The next 31 finish the delay and run
    // half of the movement.
    Step(29);
    EXPECT_EQ(x, 0.f);
    Step(31);
    EXPECT_NEAR(x, 5.f, 1e-4f);
}

TEST_F(TweenTest, KillWithoutCompletionLeavesTheValueAndSkipsOnComplete) {
    float x = 0;
    auto tween = Linear(x, 10, 1).OnComplete(Note("complete")).OnKill(Note("kill"));
    Step(30);
    tween.Kill();
    Step(60);
    EXPECT_NEAR(x, 5.f, 1e-4f);
    // Note records its name with the frame number. The kill event stands alone because a plain
    // Kill leaves out completion.
    EXPECT_EQ(events, (std::vector<std::string>{"kill@30"}));
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(tween.IsComplete());
}

TEST_F(TweenTest, KillWithCompletionJumpsToTheEndThenCompletesThenKills) {
    float x = 0;
    auto tween = Linear(x, 10, 1).OnComplete(Note("complete")).OnKill(Note("kill"));
    Step(30);
    tween.Kill(true);
    EXPECT_EQ(x, 10.f);
    EXPECT_EQ(events, (std::vector<std::string>{"complete@30", "kill@30"}));
    EXPECT_TRUE(tween.IsComplete());

    float y = 0;
    auto endless = Linear(y, 1, 1).SetLoops(-1).OnComplete(Note("endless"));
    Step(90);
    // y is halfway through its second loop here. An endless tween has no overall end, so
    // completing it uses the end of the running loop, and the note carries frame 30 + 90 = 120.
    endless.Complete(); // ends at the end of its current loop
    EXPECT_EQ(y, 1.f);
    EXPECT_FALSE(endless.IsActive());
    EXPECT_EQ(events.back(), "endless@120");
}

TEST_F(TweenTest, GotoJumpsAndPausesAndCompletesAtTheEnd) {
    float x = 0;
    int completions = 0;
    auto tween = Linear(x, 10, 2).SetLoops(2).OnComplete([&] { ++completions; });
    // Goto counts time across loops: 3 seconds is one full loop of 2 plus 1 second, half of the
    // second pass. Without a second argument it also pauses, so the ten steps below do nothing.
    tween.Goto(3);
    EXPECT_EQ(x, 5.f);
    EXPECT_EQ(tween.CompletedLoops(), 1);
    Step(10);
    EXPECT_EQ(x, 5.f);
    // With true the tween plays on from 0.5 seconds. Thirty frames bring it to 1 second of 2, so x
    // is 5 again.
    tween.Goto(0.5f, true);
    Step(30);
    EXPECT_NEAR(x, 5.f, 1e-4f);
    // 4 seconds is the end of both loops, so the jump completes and kills the tween just as
    // playing to the end would.
    tween.Goto(4);
    EXPECT_EQ(x, 10.f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, DeadLinkKillsQuietlyAtTheNextStep) {
    auto life = std::make_shared<ObjectLife>();
    float x = 0;
    int setterCalls = 0;
    auto tween = CountedLinear(x, 10, 1, setterCalls)
                     .SetLink(life)
                     .OnUpdate(Note("update"))
                     .OnComplete(Note("complete"))
                     .OnKill(Note("kill"));
    Step(3);
    EXPECT_EQ(setterCalls, 3);
    life->alive = false;
    EXPECT_TRUE(tween.IsActive()); // noticed at its next step, not before
    Step();
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(setterCalls, 3);
    // The three notes are the updates of the three living frames. The death of the link added
    // neither a completion nor a kill note.
    EXPECT_EQ(events.size(), 3u);
    EXPECT_EQ(events.back(), "update@3");

    // A target already gone never sees a single step.
    auto gone = std::make_shared<ObjectLife>();
    gone->alive = false;
    float y = 0;
    Linear(y, 1, 1).SetLink(gone);
    Step();
    EXPECT_EQ(y, 0.f);
    EXPECT_EQ(manager.ActiveCount(), 0);
}

TEST_F(TweenTest, TweensCreatedDuringAnUpdateStartAtTheNextOne) {
    float x = 0;
    float y = 0;
    Linear(x, 1, 0.5f).OnComplete([&] { Linear(y, 1, 1); });
    Step(30);
    EXPECT_EQ(x, 1.f);
    // The completion on frame 30 adds the second tween while the manager is still updating. It
    // counts as active already, but had it been stepped in the same frame y would be 1/60 here.
    EXPECT_EQ(y, 0.f);
    EXPECT_EQ(manager.ActiveCount(), 1);
    Step();
    EXPECT_NEAR(y, frame, 1e-6f);
}

TEST_F(TweenTest, CallbacksMayReplaceThemselvesAndRestartTheirTween) {
    float x = 0;
    int rounds = 0;
    auto tween = Linear(x, 1, 0.25f).SetAutoKill(false);
    std::function<void()> again = [&] {
        ++rounds;
        // The first two rounds restart the tween from inside its own completion. The third
        // replaces the callback that is still running, so that callable has to survive until it
        // returns. Three rounds of 15 frames fit in the 60 stepped below.
        if (rounds < 3)
            tween.Restart();
        else
            tween.OnComplete([&] { rounds = 100; });
    };
    tween.OnComplete(again);
    Step(60);
    EXPECT_EQ(rounds, 3);
    EXPECT_TRUE(tween.IsComplete());
    tween.Restart();
    Step(15);
    EXPECT_EQ(rounds, 100);
}

TEST_F(TweenTest, ControlFromInsideItsOwnUpdateIsRefusedButKillWorks) {
    float x = 0;
    // Declared before the tween so that the callback can capture it by reference and see the
    // handle assigned to it afterwards.
    TweenHandle self;
    self = Linear(x, 1, 1).OnUpdate([&] {
        self.Rewind();
        if (x > 0.5f) self.Kill(true);
    });
    LogCapture log;
    Step(40);
    EXPECT_FALSE(self.IsActive());
    EXPECT_FALSE(self.IsComplete());
    // The kill leaves x at the value of frame 30, about 0.5, instead of jumping to 1. Had the
    // Rewind in the callback been obeyed, x would never have climbed this far.
    EXPECT_NEAR(x, 30 * frame, 1e-4f);
    EXPECT_TRUE(log.Contains("Rewind is ignored while the tween is being updated"));
    EXPECT_TRUE(log.Contains("completion is skipped"));
}

TEST_F(TweenTest, KillAllAndActiveCount) {
    float a = 0, b = 0, c = 0;
    Linear(a, 1, 1).OnKill(Note("a"));
    Linear(b, 1, 1).OnKill(Note("b")).OnComplete(Note("b done"));
    Step();
    Linear(c, 1, 1).OnKill(Note("c"));
    EXPECT_EQ(manager.ActiveCount(), 3);
    manager.KillAll(true);
    EXPECT_EQ(manager.ActiveCount(), 0);
    // Tweens are ended in creation order, each completing before its kill note. The third was
    // never stepped, yet it too is taken to its end value.
    EXPECT_EQ(events, (std::vector<std::string>{"a@1", "b done@1", "b@1", "c@1"}));
    EXPECT_EQ(a, 1.f);
    EXPECT_EQ(c, 1.f);
}

TEST(TweenHandles, DeadHandlesAreHarmlessEvenAfterTheirManager) {
    TweenHandle none;
    none.Kill(true);
    none.Restart();
    EXPECT_FALSE(none.IsActive());
    EXPECT_FALSE(none.IsComplete());

    float x = 0;
    ValueTweenHandle<float> orphan;
    SequenceHandle sequence;
    {
        // The scope is declared after the manager, so it is destroyed first and the current
        // manager is restored before this one dies.
        TweenManager manager;
        TweenManager::Scope scope(manager);
        orphan = Tweens::To([&] { return x; }, [&](float v) { x = v; }, 1.f, 1);
        sequence = Tweens::Sequence();
        EXPECT_TRUE(orphan.IsActive());
    }
    EXPECT_FALSE(orphan.IsActive());
    EXPECT_FALSE(sequence.IsActive());
    // Setters on a dead handle still return a handle, so a whole chain can be written without
    // asking whether the tween is alive. None of these calls may reach x.
    orphan.SetEase(Ease::InBack).ChangeValues(0, 2).Restart();
    orphan.Goto(0.5f);
    sequence.Append(orphan).AppendCallback([] {}).Kill(true);
    EXPECT_EQ(orphan.Elapsed(), 0.f);
    EXPECT_EQ(x, 0.f);
}

TEST(TweenHandles, FactoriesWithoutAManagerLogAndAnswerAnInactiveHandle) {
    // A manager left current by another test would let the factories succeed, so the rest of the
    // test means nothing unless this holds.
    ASSERT_EQ(TweenManager::Current(), nullptr);
    LogCapture log;
    float x = 0;
    auto tween = Tweens::To([&] { return x; }, [&](float v) { x = v; }, 1.f, 1);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(Tweens::Sequence().IsActive());
    // One error for each of the two factory calls.
    EXPECT_EQ(log.Errors().size(), 2u);
    EXPECT_TRUE(log.Contains("no current TweenManager"));
}

TEST(TweenHandles, ScopesNestAndRestore) {
    TweenManager outer;
    TweenManager inner;
    TweenManager::Scope outerScope(outer);
    {
        TweenManager::Scope innerScope(inner);
        EXPECT_EQ(TweenManager::Current(), &inner);
    }
    EXPECT_EQ(TweenManager::Current(), &outer);
}
