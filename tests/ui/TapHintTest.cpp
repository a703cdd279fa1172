/*
 * Checks the tutorial finger that points at an object in the world. The fixture opens a box and
 * puts a hint on it; the test then sends transforms through the show and hide events and compares
 * the finger's tip with the hint projected onto the screen.
 */
#include "platform/camera/Camera.h"
#include "presentation/TapTutorialEvent.h"
#include "support/LevelScene.h"
#include "ui/IngameTapTutorial.h"
#include "ui/PuzzleSubPanel.h"

#include <gtest/gtest.h>

namespace {

class TapHintTest : public Test::LevelScene {
protected:
    void SetUp() override {
        WriteSave(4, {"Mailer"});
        StartGame();
        OpenNextBox();
        finger = Mode()
                     .IngamePanel()
                     ->GetSubPanel<Zarel::PuzzleSubPanel>()
                     ->TapTutorial()
                     ->GetComponent<Zarel::IngameTapTutorial>();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use the
        // finger without checking it.
        ASSERT_NE(finger, nullptr);
        hint = Make("Hint")->transform();
        hint->SetPosition(TheLevel().CurrentBox()->transform()->Position());
    }
    Zarel::TapTutorialEvent& Channel(const char* name) {
        return *assets.Get<Zarel::TapTutorialEvent>(std::string("data/values/") + name);
    }
    // The finger's pivot is its tip, at the top of its picture.
    Engine::Vector2 FingerTip() const {
        const Engine::Rect r =
            finger->transform()->Find("Finger")->GetComponent<Engine::UiRect>()->ScreenRect();
        // Halfway across and at the upper edge, as y grows upwards: a picture at (100, 50) sized
        // 40 by 60 has its tip at (120, 110).
        return {r.x + r.width * 0.5f, r.y + r.height};
    }
    Engine::Vector2 HintOnScreen() const {
        return Engine::Vector2(Engine::Camera::Main()->WorldToScreenPoint(hint->Position()));
    }

    Zarel::IngameTapTutorial* finger = nullptr;
    Engine::Transform* hint = nullptr;
};

TEST_F(TapHintTest, TheFingerPointsAtTheHintFollowsItAndAnyHintHidesIt) {
    Channel("showTutorial").SetValue(hint);
    Step();
    ASSERT_TRUE(finger->gameObject()->ActiveInHierarchy());
    EXPECT_NEAR(FingerTip().x, HintOnScreen().x, 1.0f);
    EXPECT_NEAR(FingerTip().y, HintOnScreen().y, 1.0f);

    // Only the hint moves and no event is sent again, so the finger has to track the transform
    // each frame.
    hint->SetPosition(hint->Position() + Engine::Vector3(0.1f, 0, 0));
    Step();
    EXPECT_NEAR(FingerTip().x, HintOnScreen().x, 1.0f) << "it follows";

    // A different transform from the one shown, because the hide event must work whatever it
    // carries.
    Channel("hideTutorial").SetValue(Make("Another")->transform());
    EXPECT_FALSE(finger->gameObject()->ActiveSelf());
}

} // namespace
