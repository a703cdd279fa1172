/*
 * Checks how a sequence places tweens, callbacks and intervals on one timeline and plays them
 * through steps, jumps, loops, rewinds and kills. The fixture's manager advances by hand at 60
 * frames a second, and Note stamps each callback with the frame it ran in, so 0.5 s reads as
 * "@30". Comparing the whole event list checks order, timing and the absence of repeats together.
 * A layout has to be finished before its first step, because a started sequence or tween refuses
 * to be joined.
 */
#include "platform/log/Log.h"
#include "platform/scene/ObjectLife.h"
#include "platform/tween/TweenFixture.h"

#include <memory>

using namespace Engine;

namespace {

using Events = std::vector<std::string>;

} // namespace

class SequenceTest : public TweenFixture {
protected:
    // a: 0 -> 0.5 s; b joins a for 0.25 s; callbacks at 0.1, 0.3 and 0.5; an interval to
    // 0.75; c from 0.75 to 1.25.
    SequenceHandle Layout() {
        // Join starts b together with a and does not push the end out, while the appended items
        // follow one another: 0.5 + 0.25 + 0.5 gives 1.25 s. The inserted callbacks leave the
        // length alone.
        return Tweens::Sequence()
            .Append(Linear(a, 1, 0.5f).OnComplete(Note("a")))
            .Join(Linear(b, 1, 0.25f).OnComplete(Note("b")))
            .AppendCallback(Note("after a"))
            .InsertCallback(0.1f, Note("at 0.1"))
            .InsertCallback(0.3f, Note("at 0.3"))
            .AppendInterval(0.25f)
            .Append(Linear(c, 1, 0.5f).OnComplete(Note("c")))
            .OnComplete(Note("sequence"));
    }

    float a = 0;
    float b = 0;
    float c = 0;
};

TEST_F(SequenceTest, AppendJoinInsertAndIntervalsLayOutTheTimeline) {
    auto sequence = Layout();
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.25f);
    Step(15);
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    EXPECT_EQ(b, 1.f);
    // Frame 60 is 1.0 s, which is 0.25 s into c's half second.
    Step(45);
    EXPECT_EQ(a, 1.f);
    EXPECT_NEAR(c, 0.5f, 1e-4f);
    Step(30);
    EXPECT_EQ(c, 1.f);
    EXPECT_EQ(events, (Events{"at 0.1@6", "b@15", "at 0.3@18", "a@30", "after a@30", "c@75",
                              "sequence@75"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, OneLongStepFiresEverythingOnceInTimeOrder) {
    Layout();
    StepBy(10);
    // The second long step shows that nothing fires again once the sequence has ended.
    StepBy(10);
    EXPECT_EQ(events,
              (Events{"at 0.1@1", "b@1", "at 0.3@1", "a@1", "after a@1", "c@1", "sequence@1"}));
    EXPECT_EQ(c, 1.f);
}

TEST_F(SequenceTest, TweensSeeTheStateOfTheirOwnMomentDuringALongStep) {
    // The second move starts from where the first ended, even when both pass in one step.
    float x = 0;
    float seen = -1;
    Tweens::Sequence()
        .Append(Linear(x, 2, 0.5f))
        .InsertCallback(0.25f, [&] { seen = x; })
        .Append(Linear(x, 1, 0.5f).SetRelative());
    // Both moves pass in this one step. The callback at 0.25 s must see x halfway to 2, and the
    // relative move must start from 2 to end at 3.
    StepBy(5);
    EXPECT_NEAR(seen, 1.f, 1e-5f);
    EXPECT_EQ(x, 3.f);
}

TEST_F(SequenceTest, CallbacksAtTheBoundariesFireOnceEach) {
    auto sequence = Tweens::Sequence()
                        .InsertCallback(0, Note("start"))
                        .Append(Linear(a, 1, 0.5f))
                        .AppendCallback(Note("end"))
                        .SetAutoKill(false);
    // Runs well past the end at frame 30, so a boundary callback that fired twice would show up.
    Step(60);
    EXPECT_EQ(events, (Events{"start@1", "end@30"}));
    EXPECT_TRUE(sequence.IsComplete());

    // A sequence with nothing in it still completes, on its first step, and is then released.
    auto empty = Tweens::Sequence().OnComplete(Note("empty"));
    Step();
    EXPECT_EQ(events.back(), "empty@61");
    EXPECT_FALSE(empty.IsActive());
}

TEST_F(SequenceTest, NestedTweensBelongToTheSequence) {
    auto first = Linear(a, 1, 0.5f);
    auto sequence = Tweens::Sequence().Append(first).Append(Linear(b, 1, 0.5f));
    // Two nested tweens and their sequence count as one, since the manager drives just the
    // sequence.
    EXPECT_EQ(manager.ActiveCount(), 1);
    EXPECT_TRUE(first.IsActive());

    LogCapture log;
    // A nested tween's time belongs to its sequence, so each of these three calls is refused with
    // a warning and changes nothing.
    first.Kill();
    first.Pause();
    first.Goto(0.4f);
    EXPECT_EQ(log.Warnings().size(), 3u);
    EXPECT_TRUE(first.IsActive());

    Step(30);
    EXPECT_EQ(a, 1.f);
    EXPECT_TRUE(first.IsComplete());
    // A finished nested tween stays alive until the whole sequence ends, so that the sequence can
    // still play it again.
    EXPECT_TRUE(first.IsActive());
    Step(30);
    EXPECT_FALSE(first.IsActive());
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, KillWithCompletionPlaysOutTheRestNow) {
    auto sequence = Layout().OnKill(Note("killed"));
    Step(12);
    // At 0.2 s everything still to come runs in this call, in timeline order and stamped with
    // frame 12. The kill callback comes last.
    sequence.Kill(true);
    EXPECT_EQ(events, (Events{"at 0.1@6", "b@12", "at 0.3@12", "a@12", "after a@12", "c@12",
                              "sequence@12", "killed@12"}));
    EXPECT_EQ(a, 1.f);
    EXPECT_EQ(c, 1.f);
}

TEST_F(SequenceTest, KillWithoutCompletionStopsEverything) {
    auto sequence = Layout();
    Step(12);
    sequence.Kill();
    Step(120);
    EXPECT_EQ(events, (Events{"at 0.1@6"}));
    // 12 frames are 0.2 s of a's 0.5 s, and a keeps that value after the kill.
    EXPECT_NEAR(a, 0.4f, 1e-4f);
    EXPECT_EQ(c, 0.f);
}

TEST_F(SequenceTest, RewindRestoresStartValuesInReverseAndRestartReplays) {
    float x = 0;
    auto sequence = Tweens::Sequence()
                        .Append(Linear(x, 1, 0.5f))
                        .Append(Linear(x, 2, 0.5f))
                        .AppendCallback(Note("end"))
                        .SetAutoKill(false);
    Step(60);
    EXPECT_EQ(x, 2.f);
    // Start values are put back last tween first: x goes to 1, the second tween's start, and then
    // to 0. In forward order it would be left at 1.
    sequence.Rewind();
    EXPECT_EQ(x, 0.f);
    EXPECT_FALSE(sequence.IsPlaying());
    sequence.Restart();
    Step(45);
    EXPECT_NEAR(x, 1.5f, 1e-4f);
    Step(15);
    EXPECT_EQ(events, (Events{"end@60", "end@120"}));
}

TEST_F(SequenceTest, GotoSkipsTheCallbacksItPasses) {
    auto sequence = Layout();
    // The jump passes five callbacks without firing them, then plays on. The remaining 0.65 s take
    // 39 frames.
    sequence.Goto(0.6f, true);
    EXPECT_EQ(a, 1.f);
    EXPECT_EQ(c, 0.f);
    Step(60);
    EXPECT_EQ(events, (Events{"c@39", "sequence@39"}));
}

TEST_F(SequenceTest, LoopsReplayTheCallbacksOfEveryForwardPass) {
    float x = 0;
    Tweens::Sequence()
        .InsertCallback(0, Note("start"))
        .Append(Linear(x, 1, 0.5f))
        .AppendCallback(Note("end"))
        .SetLoops(2);
    Step(45);
    EXPECT_NEAR(x, 0.5f, 1e-4f);
    Step(60);
    // The second pass begins where the first ends, at frame 30, but its start callback runs in the
    // next frame.
    EXPECT_EQ(events, (Events{"start@1", "end@30", "start@31", "end@60"}));

    events.clear();
    // Note reads this counter, so resetting it lets the second part count its frames from 1.
    frameCount = 0;
    Tweens::Sequence()
        .Append(Linear(x, 0, 0.5f))
        .InsertCallback(0.25f, Note("mid"))
        .SetLoops(3, LoopType::Yoyo);
    Step(45);
    EXPECT_NEAR(x, 0.5f, 1e-4f);
    Step(60);
    EXPECT_EQ(x, 0.f);
    // The callback lies at 0.25 s of each pass. The backward pass crosses it at frame 45 without
    // firing, and the third pass, which starts at frame 60, fires it at 75.
    EXPECT_EQ(events, (Events{"mid@15", "mid@75"}));
}

TEST_F(SequenceTest, SequencesNestAndPrependIntervalShiftsEverything) {
    auto inner = Tweens::Sequence()
                     .AppendCallback(Note("inner start"))
                     .Append(Linear(b, 1, 0.25f).OnComplete(Note("b")));
    Tweens::Sequence()
        .Append(Linear(a, 1, 0.25f).OnComplete(Note("a")))
        .Append(inner)
        .PrependInterval(0.5f)
        .OnComplete(Note("outer"));
    // The prepended half second moves a to 0.5 to 0.75 s and the inner sequence to 0.75 to 1.0 s,
    // hence frames 45 and 60.
    Step(60);
    EXPECT_EQ(events, (Events{"a@45", "inner start@45", "b@60", "outer@60"}));
}

TEST_F(SequenceTest, ANestedTweensDelayAndLoopsArePartOfItsPlace) {
    auto delayed = Linear(a, 1, 0.25f).SetDelay(0.25f).SetLoops(2).OnComplete(Note("a"));
    auto sequence = Tweens::Sequence().Append(delayed).AppendCallback(Note("after a"));
    // The delay counts once and the loops twice: 0.25 + 2 * 0.25 = 0.75.
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.75f);
    Step(15);
    EXPECT_EQ(a, 0.f);
    Step(24);
    // Frame 39 is 0.65 s, which is 0.15 s into the second loop: 0.15 / 0.25 = 0.6.
    EXPECT_NEAR(a, 0.6f, 1e-4f);
    Step(30);
    EXPECT_EQ(events, (Events{"a@45", "after a@45"}));
}

TEST_F(SequenceTest, ASequenceWithAnEaseRemapsItsWholeTimeline) {
    Tweens::Sequence().Append(Linear(a, 1, 1)).SetEase(Ease::InQuad);
    Step(30);
    // Half the time eases to 0.5 * 0.5 = 0.25 of the timeline, and the linear tween inside shows
    // that position directly.
    EXPECT_NEAR(a, 0.25f, 1e-4f);
}

TEST_F(SequenceTest, ANestedTweenWithADeadLinkDropsOutQuietly) {
    auto life = std::make_shared<ObjectLife>();
    int setterCalls = 0;
    auto linked = CountedLinear(a, 1, 1, setterCalls)
                      .SetLink(life)
                      .OnComplete(Note("linked"))
                      .OnKill(Note("linked killed"));
    Tweens::Sequence()
        .Append(linked)
        .Join(Linear(b, 1, 1))
        .InsertCallback(0.5f, Note("half"))
        .OnComplete(Note("sequence"));
    Step(10);
    life->alive = false;
    Step(60);
    // Ten frames before the link died gave ten calls, and none follow. Neither the complete nor
    // the kill callback runs for the dropped tween, yet the sequence keeps its full length.
    EXPECT_EQ(setterCalls, 10);
    EXPECT_FALSE(linked.IsActive());
    EXPECT_EQ(b, 1.f);
    EXPECT_EQ(events, (Events{"half@30", "sequence@60"}));
}

TEST_F(SequenceTest, LayoutIsRefusedOnceItCannotHoldAnyMore) {
    LogCapture log;
    auto sequence = Tweens::Sequence().Append(Linear(a, 1, 1));
    auto started = Linear(b, 1, 1);
    // This one frame starts both the sequence and the loose tween, which is what the next two
    // refusals depend on.
    Step();
    Tweens::Sequence().Append(started);
    EXPECT_TRUE(log.Contains("the tween has already started"));

    sequence.Append(Linear(c, 1, 1));
    EXPECT_TRUE(log.Contains("the sequence has already started"));

    auto fresh = Tweens::Sequence();
    fresh.Append(fresh);
    EXPECT_TRUE(log.Contains("cannot contain itself"));
    auto taken = Linear(c, 1, 1);
    fresh.Append(taken);
    Tweens::Sequence().Append(taken);
    EXPECT_TRUE(log.Contains("already in a sequence"));
    EXPECT_EQ(log.Errors().size(), 4u);

    TweenManager elsewhere;
    auto foreign = Tweens::Sequence();
    {
        // The scope switches the manager the factories use, so this tween belongs to another
        // manager than the sequence made just before.
        TweenManager::Scope elsewhereScope(elsewhere);
        foreign.Append(Linear(c, 1, 1));
    }
    EXPECT_TRUE(log.Contains("another manager"));
}
