/*
 * Feeds known durations into FrameTimes and checks the figures it derives: percentiles, the worst
 * frame, the total and the printed report. BeginFrame opens a frame and the Add calls after it
 * belong to that frame until the next one. The last test goes through PhaseTimer, which finds its
 * recorder by way of the active Scope.
 */
#include "platform/scene/FrameTimes.h"

#include <gtest/gtest.h>

namespace {

using Engine::FramePhase;
using Engine::FrameTimes;
using Ms = std::chrono::duration<double, std::milli>;

FrameTimes::Clock::duration Millis(double ms) {
    // The cast is needed because fractional milliseconds do not turn into whole clock ticks by
    // themselves; the tests allow 1e-6 for what is cut off.
    return std::chrono::duration_cast<FrameTimes::Clock::duration>(Ms(ms));
}

// One frame per value, all of it logic.
FrameTimes LogicFrames(int count, double (*ms)(int)) {
    // The durations come from a plain function pointer, so a lambda passed in cannot capture.
    // Frames count from 1.
    FrameTimes times;
    for (int i = 1; i <= count; ++i) {
        times.BeginFrame();
        times.Add(FramePhase::Logic, Millis(ms(i)));
    }
    return times;
}

TEST(FrameTimes, PercentilesAreTheNearestRankOfTheFrames) {
    // 100 frames of 1..100 ms, the slowest first.
    const FrameTimes times = LogicFrames(100, [](int i) { return 101.0 - i; });
    const FrameTimes::Spread s = times.Of(FramePhase::Logic);
    EXPECT_EQ(times.Frames(), 100u);
    EXPECT_NEAR(s.median, 50, 1e-6);
    EXPECT_NEAR(s.p95, 95, 1e-6);
    EXPECT_NEAR(s.p99, 99, 1e-6);
    EXPECT_NEAR(s.worst, 100, 1e-6);
    // The slowest frame came first, so 100 ms belongs to frame 1, not to the last one.
    EXPECT_EQ(s.worstFrame, 1u);
}

TEST(FrameTimes, AFewFramesStillAnswerEveryFigure) {
    const FrameTimes times = LogicFrames(3, [](int i) { return i * 2.0; });
    const FrameTimes::Spread s = times.Of(FramePhase::Logic);
    // With 2, 4 and 6 ms the median is rank 2 (0.5 * 3 rounded up), and 95% is rank 3 (2.85
    // rounded up).
    EXPECT_NEAR(s.median, 4, 1e-6);
    EXPECT_NEAR(s.p95, 6, 1e-6);
    EXPECT_NEAR(s.p99, 6, 1e-6);
    EXPECT_EQ(s.worstFrame, 3u);
    EXPECT_EQ(FrameTimes().Total().worst, 0) << "no frames, no figures";
}

TEST(FrameTimes, LogicLeavesOutThePhysicsTimedInsideItAndTheFrameSumsThePhases) {
    FrameTimes times;
    times.Add(FramePhase::Logic, Millis(50)); // before the first frame: dropped
    times.BeginFrame();
    times.Add(FramePhase::Logic, Millis(5));
    times.Add(FramePhase::Physics, Millis(2));
    times.Add(FramePhase::DrawList, Millis(1));
    times.Add(FramePhase::Submit, Millis(0.5));
    times.Add(FramePhase::Present, Millis(4));
    times.Add(FramePhase::Present, Millis(4));
    // 5 ms of logic less the 2 ms of physics inside it. The total is then 3 + 2 + 1 + 0.5 + 8 =
    // 14.5, with physics counted once.
    EXPECT_NEAR(times.Of(FramePhase::Logic).worst, 3, 1e-6);
    EXPECT_NEAR(times.Of(FramePhase::Physics).worst, 2, 1e-6);
    EXPECT_NEAR(times.Of(FramePhase::Present).worst, 8, 1e-6);
    EXPECT_NEAR(times.Total().worst, 14.5, 1e-6);
}

TEST(FrameTimes, TheReportNamesTheFramesAndOnlyThePhasesThatTookTime) {
    FrameTimes times = LogicFrames(2, [](int) { return 1.0; });
    // No new frame is begun, so this lands in the second one and the report still says 2 frames.
    times.Add(FramePhase::Physics, Millis(0.25));
    const std::string report = times.Report();
    EXPECT_NE(report.find("2 frames"), std::string::npos) << report;
    for (const char* shown : {"median", "95%", "99%", "worst", "logic", "physics", "frame"})
        EXPECT_NE(report.find(shown), std::string::npos) << shown << "\n" << report;
    EXPECT_EQ(report.find("present"), std::string::npos) << "a headless run presents nothing";
}

TEST(FrameTimes, TimersRecordOnlyWhileARecorderIsInstalled) {
    FrameTimes times;
    times.BeginFrame();
    { Engine::PhaseTimer unrecorded(FramePhase::DrawList); }
    {
        const FrameTimes::Scope scope(times);
        EXPECT_EQ(FrameTimes::Active(), &times);
        // Declared after the scope and so destroyed before it: the timer ends while its recorder
        // is still installed.
        const Engine::PhaseTimer timed(FramePhase::Submit);
        const auto until = FrameTimes::Clock::now() + Millis(1);
        // Spins until the clock itself has moved 1 ms past a point after the timer's start, so the
        // time recorded cannot be shorter.
        while (FrameTimes::Clock::now() < until) {
        }
    }
    EXPECT_EQ(FrameTimes::Active(), nullptr);
    EXPECT_EQ(times.Of(FramePhase::DrawList).worst, 0);
    EXPECT_GE(times.Of(FramePhase::Submit).worst, 1.0);
}

} // namespace
