/*
 * Steps the runtime frame by frame and checks where the output camera ends up. The fixture puts a
 * camera and its brain on one object, and tests place virtual cameras with View. The rig ranks the
 * enabled ones by priority; on a step the brain moves the camera to the live one's state, blending
 * when another takes over, and impulses add a passing offset. Moved targets show in a view's state
 * and in the camera only after a step, while the rig's ranking answers at once.
 */
#include "platform/camera/CameraRig.h"

#include "platform/camera/Camera.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/ImpulseSource.h"
#include "platform/camera/Screen.h"
#include "platform/camera/UiCamera.h"
#include "platform/camera/VirtualCamera.h"
#include "support/EngineTest.h"

#include <glm/geometric.hpp>

using namespace Engine;

namespace {

class CameraRigTest : public Test::EngineTest {
protected:
    CameraRigTest() {
        GameObject* main = Make("Main Camera");
        camera = main->AddComponent<Camera>();
        brain = main->AddComponent<CameraBrain>();
        // With a blend of one second, the seconds stepped are also the share of the blend that has
        // passed.
        brain->SetDefaultBlend(1);
    }

    // A virtual camera standing at `position` without a target.
    VirtualCamera* View(const char* name, const Vector3& position, int priority = 10) {
        GameObject* go = Make(name);
        go->transform()->SetPosition(position);
        auto* view = go->AddComponent<VirtualCamera>();
        view->SetPriority(priority);
        return view;
    }
    Vector3 CameraPosition() const { return camera->transform()->Position(); }

    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
};

TEST_F(CameraRigTest, FirstViewIsCutToAndANewOneIsBlendedToWithEaseInOut) {
    VirtualCamera* a = View("A", Vector3(0, 0, 0));
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), a);
    EXPECT_EQ(CameraPosition(), Vector3(0)) << "nothing to blend from";
    EXPECT_FALSE(brain->IsBlending());

    // A has been live for a step by now, so there is a view to blend from; priority 20 beats A's
    // default of 10.
    VirtualCamera* b = View("B", Vector3(12, 0, 0), 20);
    b->SetFieldOfView(40);
    StepSeconds(0.25f);
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_GT(CameraPosition().x, 0.0f);
    EXPECT_LT(CameraPosition().x, 12 * 0.25f) << "eased in: slower than linear at first";
    StepSeconds(0.25f);
    EXPECT_NEAR(CameraPosition().x, 6, 0.05f) << "halfway at half time";
    // Field of view blends along with position: halfway between 60, which A was left with, and 40.
    EXPECT_NEAR(camera->FieldOfView(), 50, 0.2f);
    StepSeconds(0.5f);
    // One frame past the full second, so the end checks do not hang on how the frame times add up.
    Step();
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(CameraPosition(), Vector3(12, 0, 0));
    EXPECT_EQ(camera->FieldOfView(), 40);
}

TEST_F(CameraRigTest, HighestPriorityIsLiveAndTheLastEnabledWinsATie) {
    VirtualCamera* a = View("A", Vector3(0), 10);
    VirtualCamera* b = View("B", Vector3(1, 0, 0), 10);
    CameraRig& rig = runtime.GetSystem<CameraRig>();
    EXPECT_EQ(rig.LiveCamera(), b);
    // Switching the object off and on enables its component anew, which moves A ahead of B at
    // equal priority.
    a->gameObject()->SetActive(false);
    a->gameObject()->SetActive(true);
    EXPECT_EQ(rig.LiveCamera(), a) << "enabled again, so newer";
    b->SetPriority(11);
    EXPECT_EQ(rig.LiveCamera(), b);
    b->SetEnabled(false);
    EXPECT_EQ(rig.LiveCamera(), a);
}

TEST_F(CameraRigTest, FollowIsDampedUntilThePreviousStateIsInvalidated) {
    GameObject* target = Make("Box");
    VirtualCamera* view = View("Puzzle", Vector3(0));
    view->SetFollow(target->transform());
    view->SetFollowOffset(Vector3(0, 2, -5));
    view->SetFollowDamping(1);
    Step();
    EXPECT_EQ(view->State().position, Vector3(0, 2, -5))
        << "a fresh camera starts at its placement";
    target->transform()->SetPosition(Vector3(10, 0, 0));
    Step();
    const float lag = view->State().position.x;
    EXPECT_GT(lag, 0.0f);
    EXPECT_LT(lag, 1.0f) << "damped";
    StepSeconds(1);
    // One percent of the 10 units is 0.1, so the tolerance of 0.15 leaves a little room.
    EXPECT_NEAR(view->State().position.x, 10, 0.15f) << "99% of the way after the damping time";
    target->transform()->SetPosition(Vector3(-10, 0, 0));
    // Without this the damping would carry the view gradually across the 20 units.
    view->SetPreviousStateIsValid(false);
    Step();
    EXPECT_EQ(view->State().position, Vector3(-10, 2, -5)) << "cut without damping";
    EXPECT_EQ(CameraPosition(), Vector3(-10, 2, -5));
}

TEST_F(CameraRigTest, AnOffsetInTheTargetsSpaceSwingsTheViewAroundTheTarget) {
    GameObject* target = Make("Pivot");
    target->transform()->SetPosition(Vector3(1, 0, 0));
    VirtualCamera* view = View("Rip", Vector3(0));
    view->SetFollow(target->transform());
    view->SetFollowOffset(Vector3(0, 2, -5));
    view->SetFollowInTargetSpace(true);
    Step();
    // The unturned target just adds its position: (1, 0, 0) + (0, 2, -5).
    EXPECT_LT(glm::distance(view->State().position, Vector3(1, 2, -5)), 1e-5f);
    target->transform()->SetRotation(QuatFromEuler({0, 90, 0}));
    // Drops the old state so that the result shows the new placement alone, whatever the damping.
    view->SetPreviousStateIsValid(false);
    Step();
    // Turned 90 degrees about y, the offset (0, 2, -5) becomes (-5, 2, 0); added to the target at
    // x = 1 it gives (-4, 2, 0).
    EXPECT_LT(glm::distance(view->State().position, Vector3(-4, 2, 0)), 1e-4f)
        << "a quarter turn of the target takes the view round to its side";
}

TEST_F(CameraRigTest, LookAtTurnsTheView) {
    GameObject* target = Make("Target");
    target->transform()->SetPosition(Vector3(0, 0, 10));
    VirtualCamera* view = View("Look", Vector3(10, 0, 0));
    view->SetLookAt(target->transform());
    Step();
    // Both vectors have unit length, so the length of their difference is near zero only if they
    // point the same way.
    EXPECT_NEAR(glm::length(camera->transform()->Forward() - glm::normalize(Vector3(-10, 0, 10))),
                0, 1e-5f);
}

TEST_F(CameraRigTest, ImpulsesShakeTheCameraAndDecayToNothing) {
    View("A", Vector3(0));
    auto* source = Make("StyroBop")->AddComponent<ImpulseSource>();
    source->SetStrength(0.5f);
    source->SetDuration(0.5f);
    source->SetFrequency(10);
    Step();
    // The push is purely along y, which is why x has to stay 0 in each frame below.
    source->GenerateImpulseAt(Vector3(0), Vector3(0, -1, 0));
    float early = 0, late = 0; // the largest offsets of the first and the last third
    std::vector<float> offsets;
    for (int i = 0; i < 30; ++i) {
        Step();
        offsets.push_back(CameraPosition().y);
        // Frames 0 to 9 count as early and 20 to 29 as late; the ten between are recorded in the
        // offsets but compared with neither.
        float& largest = i < 10 ? early : late;
        if (i < 10 || i >= 20) largest = std::max(largest, std::abs(CameraPosition().y));
        EXPECT_EQ(CameraPosition().x, 0);
    }
    EXPECT_GT(early, 0.1f);
    EXPECT_LE(early, 0.5f);
    EXPECT_LT(late, early * 0.2f) << "dying away";
    EXPECT_EQ(CameraPosition(), Vector3(0)) << "gone after its duration";
    EXPECT_EQ(runtime.GetSystem<CameraRig>().ActiveImpulseCount(), 0u);

    // The same shake again gives the same offsets, frame for frame.
    source->GenerateImpulseAt(Vector3(0), Vector3(0, -1, 0));
    for (int i = 0; i < 30; ++i) {
        Step();
        // Matching the first run means the offset depends on the time since the impulse began, not
        // on the running clock.
        EXPECT_FLOAT_EQ(CameraPosition().y, offsets[static_cast<std::size_t>(i)]);
    }
}

TEST_F(CameraRigTest, FarImpulsesFadeAway) {
    Impulse near;
    near.startTime = 0;
    near.duration = 1;
    near.frequency = 1;
    Impulse far = near;
    far.position = Vector3(0, 0, 2000);
    const Vector3 offset = near.OffsetAt(0.25, Vector3(0));
    // At a frequency of 1 the wave peaks at 0.25 s. The fade is the square of the time left, 0.75
    // * 0.75 = 0.5625, and the default push points down, giving -0.5625.
    EXPECT_NEAR(offset.y, -1 * 0.75f * 0.75f, 1e-5f)
        << "a quarter period in: the crest, after a quarter of the fade";
    // Exactly zero, not merely small: 2000 units is beyond the impulse's reach.
    EXPECT_EQ(far.OffsetAt(0.25, Vector3(0)), Vector3(0));
}

TEST_F(CameraRigTest, InterfaceCameraPutsScreenPointsOnItsCanvasPlane) {
    GameObject* ui = Make("UI Camera");
    ui->transform()->SetPosition(Vector3(0, 0, -100));
    // Keeps this camera from competing with the fixture's for Camera::Main, which the last check
    // depends on.
    ui->AddComponent<Camera>()->SetIsMain(false);
    auto* canvas = ui->AddComponent<UiCamera>();
    canvas->SetPlaneDistance(50);
    EXPECT_EQ(UiCamera::Current(), canvas);
    const Vector3 center =
        canvas->ScreenToCanvasPoint(Vector2(Screen::Width() * 0.5f, Screen::Height() * 0.5f));
    // The screen's middle lies straight ahead of the camera: z = -100 plus the plane distance of
    // 50 is -50.
    EXPECT_NEAR(glm::length(center - Vector3(0, 0, -50)), 0, 1e-4f);
    EXPECT_EQ(Camera::Main(), camera) << "the interface camera is not the main one";
}

} // namespace
