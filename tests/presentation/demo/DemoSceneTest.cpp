/*
 * Loads the demo scene and plays it through the global finger dispatch, the same way in as the
 * window's touches. A tap is placed by projecting a flap's centre, or by taking a button's
 * rectangle, into screen coordinates. The controller receives it as the input sink and folds the
 * flap or flaps concerned, after which tests step time and read each flap's state.
 */
#include "platform/camera/Camera.h"
#include "platform/input/InputSink.h"
#include "platform/ui/UiRect.h"
#include "presentation/demo/DemoController.h"
#include "support/EngineTest.h"

namespace {

using Zarel::Demo::DemoController;
using Zarel::Demo::DemoFlap;

// The demo scene as the window shows it, tapped through the window's input sink.
class DemoSceneTest : public Test::EngineTest {
protected:
    DemoSceneTest() {
        // A non-fatal check, because the fatal kind returns from the function and cannot be used
        // in a constructor.
        EXPECT_TRUE(runtime.Scenes().LoadScene("Demo"));
        Step();
        controller = runtime.FindObjectsOfType<DemoController>().front();
    }
    // The sink is global and points at this test's controller. Clearing it here, before the base
    // class is torn down, keeps later tests from dispatching to an object that is gone.
    ~DemoSceneTest() override { Engine::SetInputSink(nullptr); }

    DemoFlap* Flap(const std::string& name) {
        for (DemoFlap* f : controller->Flaps())
            if (f->gameObject()->Name() == name) return f;
        return nullptr;
    }
    // Needs a main camera. The projected depth is dropped, as a finger has only x and y.
    Engine::Vector2 ScreenPointOf(const DemoFlap* flap) {
        const Engine::Vector3 centre = flap->Mesh()->WorldBounds().center;
        const Engine::Vector3 p = Engine::Camera::Main()->WorldToScreenPoint(centre);
        return {p.x, p.y};
    }
    // Finger down and finger up fall in separate frames, so the controller sees a press before the
    // release.
    void Tap(Engine::Vector2 at) {
        Engine::DispatchFingerDown(0, at);
        Step();
        Engine::DispatchFingerUp(0, at);
        Step();
    }

    DemoController* controller = nullptr;
};

TEST_F(DemoSceneTest, LoadsCleanlyWithFourClosedFlapsAndTakesTheWindowsFingers) {
    // front() on an empty list is no problem here: the message after << is evaluated only when the
    // check has failed, and then there is an error to show.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    ASSERT_EQ(controller->Flaps().size(), 4u);
    for (const DemoFlap* f : controller->Flaps()) EXPECT_FALSE(f->IsOpen());
    EXPECT_EQ(Engine::GetInputSink(), controller);
    EXPECT_NE(Engine::Camera::Main(), nullptr);
}

TEST_F(DemoSceneTest, TappingAFlapFoldsItOpenInAThirdOfASecond) {
    DemoFlap* front = Flap("FrontFlap");
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(controller->FlapAt(ScreenPointOf(front)), front);
    Tap(ScreenPointOf(front));
    EXPECT_TRUE(front->IsFolding());
    StepSeconds(0.3f);
    EXPECT_TRUE(front->IsOpen());
    // Exactly the open angle, so the fold must end on its target rather than near it.
    EXPECT_FLOAT_EQ(front->Angle(), -163);
    EXPECT_FALSE(Flap("BackFlap")->IsOpen()) << "only the tapped flap moves";
}

TEST_F(DemoSceneTest, TheOpenButtonFoldsEveryFlap) {
    const auto* button = controller->gameObject()->transform()->Find("Interface/OpenButton");
    ASSERT_NE(button, nullptr);
    Tap(button->gameObject()->GetComponent<Engine::UiRect>()->ScreenRect().Center());
    StepSeconds(0.7f);
    for (const DemoFlap* f : controller->Flaps()) EXPECT_TRUE(f->IsOpen()) << f->gameObject()->Name();
}

TEST_F(DemoSceneTest, ADragFromAFlapToTheFloorFoldsNothing) {
    DemoFlap* front = Flap("FrontFlap");
    Engine::DispatchFingerDown(0, ScreenPointOf(front));
    // The release is far from the flap that was pressed, so the two ends do not make a tap on it.
    Engine::DispatchFingerUp(0, {10, 10});
    StepSeconds(0.5f);
    EXPECT_FALSE(front->IsOpen());
}

TEST_F(DemoSceneTest, StaysAcrossTheGamesOwnSceneLoads) {
    // Replacing the scene removes the demo, so the fixture's `controller` must not be used from
    // here on.
    runtime.CreateScene("Fresh");
    EXPECT_TRUE(runtime.FindObjectsOfType<DemoController>().empty()) << "a plain load replaces the demo";
    ASSERT_TRUE(Zarel::Demo::LoadDemoAlongside(runtime));
    runtime.CreateScene("Game");
    // Exactly one: the demo loaded alongside survives the game's scene change and is not doubled
    // by it.
    EXPECT_EQ(runtime.FindObjectsOfType<DemoController>().size(), 1u);
}

} // namespace
