/*
 * Checks how a camera system chooses among its views by switching their objects on and off, and
 * how the camera brain then blends or cuts to the chosen one. The fixture builds the system from
 * JSON with a plain standard view, a damped view that follows a box and can zoom, and a second
 * plain view. Tests ask for a view by name or pointer, step frames so that the brain and the
 * follow logic run, and then read the active objects, the camera's placement or the follow offset.
 */
#include "presentation/CameraSystem.h"

#include "platform/assets/ObjectTree.h"
#include "platform/camera/Camera.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/CameraRig.h"
#include "presentation/IngameCam.h"
#include "support/EngineTest.h"

#include <nlohmann/json.hpp>

using namespace Engine;
using Zarel::CameraSystem;
using Zarel::IngameCam;

namespace {

// The level's views under one camera system, as the scene authors them.
class CameraSystemTest : public Test::EngineTest {
protected:
    CameraSystemTest() {
        GameObject* main = Make("Main Camera");
        camera = main->AddComponent<Camera>();
        // Tests that wait for a blend step 0.6 s, just past these 0.5 s; a longer default would
        // leave them in mid-blend.
        main->AddComponent<CameraBrain>()->SetDefaultBlend(0.5f);
        box = Make("Box");
        // StandardCam is listed twice on purpose: the system keeps both entries, so it shows up
        // twice in the list of active names. The other two views start inactive.
        const Json tree = Json::parse(R"({"name": "CameraSystem",
            "components": [{"type": "CameraSystem", "cameras": ["#StandardCam", "#PuzzleCam", "#RipCam", "#StandardCam"]}],
            "children": [
              {"name": "StandardCam", "transform": {"p": [0, 10, -10]}, "components": [{"type": "VirtualCamera"}]},
              {"name": "PuzzleCam", "active": false, "components": [
                 {"type": "VirtualCamera", "followOffset": [0, 3, -6], "followDamping": 2, "fieldOfView": 40},
                 {"type": "IngameCam"}]},
              {"name": "RipCam", "active": false, "transform": {"p": [0, 1, -2]}, "components": [{"type": "VirtualCamera"}]}]})");
        GameObject* root = ObjectTree::Build(tree, runtime.ActiveScene(), nullptr, &assets, "test");
        system = root->GetComponent<CameraSystem>();
        // The follow target is an object outside the tree, so it is set by hand, before the tree
        // is activated and the first frame runs.
        system->GetCamera("PuzzleCam")->SetFollow(box->transform());
        runtime.Activate(root);
        Step();
    }
    // Walks the system's list in its order and keeps duplicates, so one active StandardCam gives
    // two names. Tests can thus compare the whole result and catch an extra active view.
    std::vector<std::string> ActiveNames() const {
        std::vector<std::string> names;
        for (const auto& c : system->Cameras())
            if (c->gameObject()->ActiveSelf()) names.push_back(c->gameObject()->Name());
        return names;
    }

    Camera* camera = nullptr;
    GameObject* box = nullptr;
    CameraSystem* system = nullptr;
};

TEST_F(CameraSystemTest, BlendToActivatesExactlyTheNamedCamera) {
    EXPECT_EQ(system->GetCamera("StandardCam"), system->Cameras()[0].Get());
    EXPECT_EQ(system->GetCamera("standardcam"), nullptr) << "names match exactly";
    // An unknown name must leave the current view on; switching everything off first would leave
    // no active view.
    system->BlendTo("NoSuchCam");
    EXPECT_EQ(ActiveNames(), (std::vector<std::string>{"StandardCam", "StandardCam"}));
    system->BlendTo("RipCam");
    EXPECT_EQ(ActiveNames(), std::vector<std::string>{"RipCam"});
    system->BlendTo(system->GetCamera("StandardCam"));
    EXPECT_EQ(ActiveNames(), (std::vector<std::string>{"StandardCam", "StandardCam"}));
    // The cast selects the overload that takes a camera. A null camera, like the unknown name
    // after it, changes nothing.
    system->BlendTo(static_cast<VirtualCamera*>(nullptr));
    system->CutTo("NoSuchCam");
    EXPECT_EQ(ActiveNames(), (std::vector<std::string>{"StandardCam", "StandardCam"}));
}

TEST_F(CameraSystemTest, BlendFinishesOnTheNewView) {
    system->BlendTo("RipCam");
    // The brain notices the newly active view only when a frame runs, so the blend is looked for
    // after this step.
    Step();
    auto* brain = camera->GetComponent<CameraBrain>();
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_EQ(brain->ActiveVirtualCamera(), system->GetCamera("RipCam"));
    StepSeconds(0.6f);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(camera->transform()->Position(), Vector3(0, 1, -2));
}

TEST_F(CameraSystemTest, CutToSkipsTheDampingThatBlendToKeeps) {
    VirtualCamera* puzzle = system->GetCamera("PuzzleCam");
    system->BlendTo(puzzle);
    Step();
    box->transform()->SetPosition(Vector3(4, 0, 0));
    // Blending to the view that is already active must not reset its damping: the box jumped to x
    // = 4, yet after one frame the view is still short of x = 1.
    system->BlendTo(puzzle);
    Step();
    EXPECT_LT(puzzle->State().position.x, 1.0f) << "the puzzle view trails the moved box";
    box->transform()->SetPosition(Vector3(8, 0, 0));
    system->CutTo("PuzzleCam");
    EXPECT_EQ(ActiveNames(), std::vector<std::string>{"PuzzleCam"});
    Step();
    // The box at (8, 0, 0) plus the follow offset (0, 3, -6) gives this position, reached in a
    // single frame because the cut drops the damping.
    EXPECT_EQ(puzzle->State().position, Vector3(8, 3, -6)) << "at its target placement at once";
}

TEST_F(CameraSystemTest, RipZoomInTwiceThenOutRestoresTheStandardOffset) {
    auto* zoom = system->GetCamera("PuzzleCam")->GetComponent<IngameCam>();
    ASSERT_NE(zoom, nullptr);
    const Vector3 standard(0, 3, -6);
    system->BlendTo("PuzzleCam");
    Step();
    EXPECT_EQ(zoom->FollowerOffsetStd(), standard) << "taken when the view first woke";
    zoom->DoRipZoomIn(1);
    Step();
    zoom->DoRipZoomIn(1); // the first zoom is dropped midway
    EXPECT_TRUE(zoom->IsZooming());
    StepSeconds(0.1f);
    EXPECT_FALSE(zoom->IsZooming());
    // The target is 0.975 of the standard offset, here z = -5.85, although the second zoom began
    // partway. Taking it from the offset of that moment would creep closer with each repeated
    // zoom.
    EXPECT_EQ(zoom->VirtualCamera()->FollowOffset(), standard * 0.975f);
    zoom->DoRipZoomOut(0.3f);
    // Half of the 0.3 s zoom-out, so z lies strictly between -5.85 and -6; the later 0.2 s carries
    // it past the end.
    StepSeconds(0.15f);
    const float halfway = zoom->VirtualCamera()->FollowOffset().z;
    EXPECT_LT(halfway, -6 * 0.975f);
    EXPECT_GT(halfway, -6.0f);
    StepSeconds(0.2f);
    EXPECT_EQ(zoom->VirtualCamera()->FollowOffset(), standard) << "exactly";
}

TEST_F(CameraSystemTest, AZoomOutStartsWhereTheRunningZoomInWasDropped) {
    auto* zoom = system->GetCamera("PuzzleCam")->GetComponent<IngameCam>();
    ASSERT_NE(zoom, nullptr);
    system->BlendTo("PuzzleCam");
    Step();
    zoom->DoRipZoomIn(1);
    Step();
    const Vector3 partway = zoom->VirtualCamera()->FollowOffset();
    // Guards the test itself: the offset must have left -6 without reaching -5.85, or there would
    // be no running zoom to drop.
    ASSERT_GT(partway.z, -6.0f);
    ASSERT_LT(partway.z, -6 * 0.975f) << "the zoom-in is still running";
    zoom->DoRipZoomOut(1);
    // Read before any frame runs, so a jump to either end of the zoom at the call itself would
    // show here.
    EXPECT_EQ(zoom->VirtualCamera()->FollowOffset(), partway) << "dropped, not completed";
    Step();
    EXPECT_LT(zoom->VirtualCamera()->FollowOffset().z, partway.z) << "heading back out from there";
}

} // namespace
