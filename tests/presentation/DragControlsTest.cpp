/*
 * Feeds simulated finger movement to the drag components, and shared values to the updater
 * components, then measures the resulting turn or position. Simulated touches take effect as
 * frames are stepped, so a test moves the finger, steps, and only then reads the result. The
 * updater tests build their objects from JSON that refers to value assets by path, so those assets
 * are registered before the object is built.
 */
#include "framework/Values.h"
#include "platform/assets/ObjectTree.h"
#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/touch/TouchSimulator.h"
#include "platform/touch/TouchSystem.h"
#include "presentation/PositionAndRotationUpdater.h"
#include "presentation/RotationUpdater.h"
#include "presentation/SwipeDragMoveOrbitalCamera.h"
#include "presentation/SwipeDragRotate.h"
#include "support/EngineTest.h"

#include <nlohmann/json.hpp>

namespace {

// Turns the forward axis by the rotation and measures its heading on the ground plane: 0 degrees
// looks along +z and 90 along +x. The result lies between -180 and 180, so turns beyond a half
// circle wrap round.
float Yaw(const Engine::Transform& t) {
    const Engine::Vector3 forward = t.Rotation() * Engine::Vector3(0, 0, 1);
    return glm::degrees(std::atan2(forward.x, forward.z));
}

class DragControlsTest : public Test::EngineTest {
protected:
    DragControlsTest() : fingers(runtime) { Make("Main Camera")->AddComponent<Engine::Camera>(); }
    Engine::Vector2 Center() const {
        return {Engine::Screen::Width() * 0.5f, Engine::Screen::Height() * 0.5f};
    }
    // Activates the built object and runs one frame, so its components have started by the time
    // the caller gets it.
    Engine::GameObject* Build(const char* json) {
        Engine::GameObject* go = Engine::ObjectTree::Build(
            Engine::Json::parse(json), runtime.ActiveScene(), nullptr, &assets, "test");
        runtime.Activate(go);
        Step();
        return go;
    }

    Engine::TouchSimulator fingers;
};

TEST_F(DragControlsTest, SwipeDragRotateTurnsItsObjectByTheWholeDragTimesItsSensitivity) {
    auto* rotate = Make("Turntable")->AddComponent<Zarel::SwipeDragRotate>();
    rotate->SetSensitivity(0.5f);
    Step();
    // 60 pixels at a sensitivity of 0.5 make 30 degrees. The drag is spread over six steps, so the
    // turn has to add up across frames.
    fingers.Drag(Center(), Center() + Engine::Vector2(60, 0), 6);
    Step();
    EXPECT_NEAR(Yaw(*rotate->transform()), 30, 0.5f);
    EXPECT_EQ(rotate->Damping(), -1) << "authored defaults";
    EXPECT_EQ(rotate->Inertia(), 0);
}

TEST_F(DragControlsTest, TheOrbitalDragIsThisFramesSidewaysMoveAndZeroAtRest) {
    auto* orbit = Make("Orbit")->AddComponent<Zarel::SwipeDragMoveOrbitalCamera>();
    orbit->SetSensitivity(2);
    Step();
    fingers.Press(Center());
    fingers.Step();
    fingers.Move(Center() + Engine::Vector2(5, 3));
    fingers.Step();
    // The sideways 5 times the sensitivity 2; the upward 3 plays no part.
    EXPECT_FLOAT_EQ(orbit->Value(), 10);
    // No move is made before this frame, so the value must fall to zero by itself. A value kept
    // from the last frame would go on turning the camera under a resting finger.
    fingers.Step();
    EXPECT_FLOAT_EQ(orbit->Value(), 0) << "a finger that holds still";
    fingers.Release();
    fingers.Step(2);
    EXPECT_FLOAT_EQ(orbit->Value(), 0);
}

TEST_F(DragControlsTest, WithHandPickedFingersOnlyTheForwardedOnesTurn) {
    auto* rotate = Make("Turntable")->AddComponent<Zarel::SwipeDragRotate>();
    rotate->Use().filter = Engine::FingerFilter::FilterType::ManuallyAddedFingers;
    Step();
    fingers.Press(Center());
    fingers.Step();
    fingers.Move(Center() + Engine::Vector2(20, 0));
    fingers.Step();
    EXPECT_NEAR(Yaw(*rotate->transform()), 0, 1e-4f) << "not forwarded";
    // The press has been stepped by now, so the touch system's list holds a finger and front() is
    // valid.
    rotate->AddFinger(runtime.GetSystem<Engine::TouchSystem>().Fingers().front());
    fingers.Move(Center() + Engine::Vector2(30, 0));
    fingers.Step();
    // Only the move from 20 to 30 counts, at one degree per pixel. The 20 pixels covered before
    // the finger was forwarded are not made up for.
    EXPECT_NEAR(Yaw(*rotate->transform()), 10, 0.1f);
    rotate->RemoveAllFingers();
    // Another 30 pixels with the finger taken away again; the yaw has to stay at 10.
    fingers.Move(Center() + Engine::Vector2(60, 0));
    fingers.Step();
    EXPECT_NEAR(Yaw(*rotate->transform()), 10, 0.1f);
    fingers.Release();
    fingers.Step();
}

TEST_F(DragControlsTest, AnEventUpdaterWaitsForTheValueToChangeThenAppliesItWithItsOffset) {
    assets.AddRaw("data/test/turn", Engine::Json::parse(R"({"type": "QuaternionValue"})"));
    auto* turn = assets.Get<Zarel::Base::QuaternionValue>("data/test/turn");
    Engine::GameObject* go =
        Build(R"({"name": "Follower", "components": [{"type": "RotationUpdater",
        "offset": [0, 90, 0], "update": "EventUpdate", "quaternionValue": "@data/test/turn"}]})");
    // A rotation that differs from the value plus its offset, so an updater that applied the value
    // every frame would be caught by the next check.
    go->transform()->SetRotation(Engine::QuatFromEuler({0, 10, 0}));
    Step(3);
    EXPECT_NEAR(Yaw(*go->transform()), 10, 1e-3f) << "no change, no move";
    turn->SetValue(Engine::QuatFromEuler({0, 45, 0}));
    // The value's 45 degrees plus the 90 of the offset. No frame is stepped after SetValue, so the
    // change must arrive through the listener during the call.
    EXPECT_NEAR(Yaw(*go->transform()), 135, 1e-3f);
    runtime.DestroyImmediate(go);
    // A listener left behind would be called on a destroyed component at the next change, as the
    // value asset outlives the object.
    EXPECT_EQ(turn->ListenerCount(), 0u) << "a destroyed updater stops listening";
}

TEST_F(DragControlsTest, FrameAndPhysicsUpdatersFollowTheValueAtTheirMoment) {
    assets.AddRaw("data/test/turn", Engine::Json::parse(R"({"type": "QuaternionValue"})"));
    assets.AddRaw("data/test/pose", Engine::Json::parse(R"({"type": "PositionAndRotationValue"})"));
    auto* turn = assets.Get<Zarel::Base::QuaternionValue>("data/test/turn");
    auto* pose = assets.Get<Zarel::Base::PositionAndRotationValue>("data/test/pose");
    Engine::GameObject* frame =
        Build(R"({"name": "Frame", "components": [{"type": "RotationUpdater",
        "update": "LateFrame", "quaternionValue": "@data/test/turn"}]})");
    Engine::GameObject* physics = Build(R"({"name": "Physics", "components": [
        {"type": "PositionAndRotationUpdater", "update": "PhysicsStep",
         "positionAndRotation": "@data/test/pose"}]})");
    // Set without the notifying call used for event updaters; the updaters have to pick the values
    // up themselves during the frames stepped next.
    turn->SetSilently(Engine::QuatFromEuler({0, -30, 0}));
    pose->SetSilently({Engine::Vector3(1, 2, 3), Engine::QuatFromEuler({0, 60, 0})});
    Step(2);
    EXPECT_NEAR(Yaw(*frame->transform()), -30, 1e-3f);
    EXPECT_NEAR(glm::length(physics->transform()->Position() - Engine::Vector3(1, 2, 3)), 0, 1e-5f);
    EXPECT_NEAR(Yaw(*physics->transform()), 60, 1e-3f);
}

} // namespace
