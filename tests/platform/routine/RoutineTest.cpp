/*
 * Runs coroutines on a component and checks on which frame each wait lets them go on, and what
 * stops them early. Runner's routines write to trace through Note, which puts the frame count in
 * front, so one list shows both order and timing. Time moves only when a test calls Step; what
 * happens before the first call belongs to frame 0.
 */
#include "platform/reflect/Reflect.h"
#include "support/EngineTest.h"

#include <string>
#include <vector>

namespace {

class Runner : public Engine::Component {
    ENGINE_TYPE(Runner)
public:
    std::vector<std::string> trace;

    Engine::Routine Waits() {
        Note("start");
        co_await Engine::NextFrame();
        Note("next");
        co_await Engine::WaitSeconds(0.5f);
        Note("half");
        co_await Engine::EndOfFrame();
        Note("eof");
        // The nested routine begins in this same frame, and this one goes on in the frame the
        // nested one ends: "31 nested", then "32 nested done" and "32 after nested".
        co_await Nested();
        Note("after nested");
    }
    Engine::Routine Nested() {
        Note("nested");
        co_await Engine::NextFrame();
        Note("nested done");
    }
    // Has no end of its own, so if it is no longer running, something else stopped it.
    Engine::Routine Forever() {
        for (;;) {
            Note("tick");
            co_await Engine::NextFrame();
        }
    }
    Engine::Routine NoStep() {
        Note("no step");
        // This keyword is what makes the function a coroutine; a body with no co_ keyword would be
        // a plain function that returns nothing.
        co_return;
    }

private:
    void Note(const std::string& what) {
        trace.push_back(std::to_string(Engine::Runtime::Current().GetTime().FrameCount()) + " " +
                        what);
    }
};
ENGINE_REGISTER_COMPONENT(Runner)

class RoutineTest : public Test::EngineTest {
protected:
    Runner* runner = Make("R")->AddComponent<Runner>();
};

TEST_F(RoutineTest, WaitsResumeOnTheRightFrames) {
    Engine::RoutineHandle h = runner->StartRoutine(runner->Waits());
    EXPECT_TRUE(h.IsRunning());
    // Goes past frame 32, where the last note is due, so a surplus note would show up too.
    Step(40);
    // Frame 0 is before the first step. 0.5 s at 1/60 passes on frame 31 (time 0.5167 >= 0.5166).
    const std::vector<std::string> expected{
        "0 start", "1 next", "31 half", "31 eof", "31 nested", "32 nested done", "32 after nested"};
    EXPECT_EQ(runner->trace, expected);
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, ARoutineWithoutStepsEndsAtOnce) {
    Engine::RoutineHandle h = runner->StartRoutine(runner->NoStep());
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(runner->trace, std::vector<std::string>{"0 no step"});
}

TEST_F(RoutineTest, RoutinesStopWithTheirComponentOrObject) {
    Engine::RoutineHandle h = runner->StartRoutine(runner->Forever());
    Step(2);
    runner->gameObject()->SetActive(false);
    EXPECT_FALSE(h.IsRunning());
    Step(2);
    // One tick at the start on frame 0 and one on each of frames 1 and 2; the two steps after
    // SetActive(false) add none.
    EXPECT_EQ(runner->trace.size(), 3u);

    runner->gameObject()->SetActive(true);
    Engine::RoutineHandle again = runner->StartRoutine(runner->Forever());
    runtime.Destroy(runner->gameObject());
    Step();
    EXPECT_FALSE(again.IsRunning());
    EXPECT_EQ(runtime.Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, WaitUntilAndWaitRoutine) {
    bool flag = false;
    std::vector<int> order;
    // A lambda's captures live in the lambda object and not in the coroutine, so it must be a
    // named local that outlives the waits.
    auto waiter = [&]() -> Engine::Routine {
        co_await Engine::WaitUntil([&] { return flag; });
        order.push_back(1);
    };
    // The handle is a parameter, which the coroutine copies into its own frame.
    auto second = [&](Engine::RoutineHandle first) -> Engine::Routine {
        co_await Engine::WaitRoutine(first);
        order.push_back(2);
    };
    Engine::RoutineHandle first = runner->StartRoutine(waiter());
    runner->StartRoutine(second(first));
    Step(3);
    EXPECT_TRUE(order.empty());
    flag = true;
    Step(2);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(RoutineTest, UnscaledWaitIgnoresTheTimeScale) {
    runtime.GetTime().SetTimeScale(0);
    bool scaled = false, unscaled = false;
    auto a = [&]() -> Engine::Routine {
        co_await Engine::WaitSeconds(0.1f);
        scaled = true;
    };
    auto b = [&]() -> Engine::Routine {
        co_await Engine::WaitUnscaled(0.1f);
        unscaled = true;
    };
    runner->StartRoutine(a());
    runner->StartRoutine(b());
    // At 1/60 s a step, 0.1 s takes about six steps, so ten are enough for the unscaled wait,
    // while scaled time stands still.
    Step(10);
    EXPECT_FALSE(scaled);
    EXPECT_TRUE(unscaled);
}

} // namespace
