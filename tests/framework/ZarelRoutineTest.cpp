/*
 * Runs a routine that leaves one trace entry per frame, so a test can tell how far a run got.
 * Routines of different classes run side by side on one runner. Starting the same class again
 * replaces the callback, and the earlier run is not cut off at once but ends at a later
 * resumption.
 */
#include "framework/ZarelRoutine.h"

#include "framework/ZarelRoutineRunner.h"
#include "platform/reflect/Reflect.h"
#include "support/EngineTest.h"

namespace {

struct StepsData {
    int frames = 0;
    // Borrowed from the test and used once per frame, so it may stay null only when frames is 0.
    std::vector<std::string>* trace = nullptr;
    std::string name;
};

class StepsRoutine : public Zarel::Base::ZarelRoutine<StepsData> {
    ENGINE_TYPE(StepsRoutine)
public:
    template <class V> void Reflect(V& v) { Component::Reflect(v); }

protected:
    // The entry is written before each suspension. With frames = 0 the body never suspends and is
    // finished before StartRoutine returns.
    Engine::Routine ExecuteCo(StepsData data) override {
        for (int i = 0; i < data.frames; ++i) {
            data.trace->push_back(data.name + " step");
            co_await Engine::NextFrame();
        }
    }
};
ENGINE_REGISTER_COMPONENT(StepsRoutine)

class OtherRoutine : public StepsRoutine {
    // Inherits all behaviour; only the type differs, and that alone gives it a run of its own.
    ENGINE_TYPE(OtherRoutine)
};
ENGINE_REGISTER_COMPONENT(OtherRoutine)

class ZarelRoutineTest : public Test::EngineTest {
protected:
    Zarel::Base::ZarelRoutineRunner* runner =
        Make("Runner")->AddComponent<Zarel::Base::ZarelRoutineRunner>();
    std::vector<std::string> trace;
};

TEST_F(ZarelRoutineTest, CallbackRunsOnceAfterTheLastStep) {
    int done = 0;
    auto* r = runner->StartRoutine<StepsRoutine>(StepsData{2, &trace, "a"}, [&] { ++done; });
    EXPECT_TRUE(r->Running());
    Step(1);
    EXPECT_EQ(done, 0);
    Step(5);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(r->Running());
}

TEST_F(ZarelRoutineTest, RoutineWithoutStepReportsInTheSameFrame) {
    int done = 0;
    auto* r = runner->StartRoutine<StepsRoutine>(StepsData{0, &trace, "a"}, [&] { ++done; });
    EXPECT_FALSE(r->Running());
    EXPECT_EQ(done, 1);
}

TEST_F(ZarelRoutineTest, DifferentClassesRunSideBySideOnOneRunner) {
    int doneA = 0, doneB = 0;
    auto* a = runner->StartRoutine<StepsRoutine>(StepsData{1, &trace, "a"}, [&] { ++doneA; });
    auto* b = runner->StartRoutine<OtherRoutine>(StepsData{3, &trace, "b"}, [&] { ++doneB; });
    EXPECT_NE(static_cast<void*>(a), static_cast<void*>(b));
    Step(6);
    EXPECT_EQ(doneA, 1);
    EXPECT_EQ(doneB, 1);
}

TEST_F(ZarelRoutineTest, RestartReplacesTheCallbackAndTheSlowerRunStops) {
    int first = 0, second = 0;
    runner->StartRoutine<StepsRoutine>(StepsData{5, &trace, "slow"}, [&] { ++first; });
    runner->StartRoutine<StepsRoutine>(StepsData{1, &trace, "fast"}, [&] { ++second; });
    Step(10);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // The slow run writes once at its start and once in the first frame, in which the fast run
    // also ends. Five entries would mean that it had run to its end.
    const auto slowSteps = std::count(trace.begin(), trace.end(), std::string("slow step"));
    EXPECT_EQ(slowSteps, 2)
        << "the slow run stops at its first resumption after the fast one ended";
}

} // namespace
