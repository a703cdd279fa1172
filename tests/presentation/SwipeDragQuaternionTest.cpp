#include "presentation/SwipeDragQuaternion.h"

#include "framework/MiscMath.h"
#include "platform/camera/Screen.h"
#include "support/LevelScene.h"

#include <gtest/gtest.h>

namespace {

// A sideways drag on the puzzle view turns the current box about its own up axis.
class SwipeDragTest : public Test::LevelScene {
protected:
    void SetUp() override {
        WriteSave(4, {"Mailer"});
        StartGame();
        OpenNextBox();
        box = TheLevel().CurrentBox();
    }
    float Yaw() const { return Engine::EulerFromQuat(box->transform()->Rotation()).y; }
    // From below the box, so that the drag starts on no part.
    Engine::Vector2 Start() const {
        return {static_cast<float>(Engine::Screen::Width()) * 0.3f,
                static_cast<float>(Engine::Screen::Height()) * 0.12f};
    }

    Zarel::Box* box = nullptr;
};

TEST_F(SwipeDragTest, ADragToTheRightTurnsTheBoxLeftByTheDragBeyondTheDeadZone) {
    const float before = Yaw();
    fingers.Drag(Start(), Start() + Engine::Vector2(60, 0), 10);
    Step();
    const float turned = Zarel::Base::MiscMath::GetShortAngle(Yaw() - before);
    // 60 pixels at one degree each, less the first step inside the four-pixel dead zone.
    EXPECT_LT(turned, -45);
    EXPECT_GT(turned, -61);
}

TEST_F(SwipeDragTest, AJitterInsideTheDeadZoneTurnsNothingAndNoFingerGivesNoTurn) {
    const float before = Yaw();
    fingers.Drag(Start(), Start() + Engine::Vector2(3, 0), 3);
    StepSeconds(0.5f);
    EXPECT_NEAR(Yaw(), before, 1e-3f);
    EXPECT_NEAR(glm::dot(TheLevel().GetComponent<Zarel::SwipeDragQuaternion>()->Value(),
                         Engine::IdentityRotation()),
                1, 1e-6f);
}

} // namespace
