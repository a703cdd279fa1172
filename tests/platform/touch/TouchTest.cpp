/*
 * Plays presses, moves and releases through a simulated finger and checks what the touch system
 * makes of them: finger events, taps, selection, filtered finger lists, averaged gestures and
 * world-space rays. A press or release is handed to the simulator first and takes effect when a
 * frame is stepped, so the tests step before they look. Listeners collect results in locals of the
 * test. Colliders stand in front of the camera on chosen layers, so a result shows both what was
 * hit and what the layer mask left out.
 */
#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/physics/Physics.h"
#include "platform/touch/FingerDown.h"
#include "platform/touch/FingerFilter.h"
#include "platform/touch/FingerGesture.h"
#include "platform/touch/FingerTap.h"
#include "platform/touch/FingerUp.h"
#include "platform/touch/FingerUpdate.h"
#include "platform/touch/ScreenQuery.h"
#include "platform/touch/SelectableByFinger.h"
#include "platform/touch/TouchSimulator.h"
#include "platform/touch/TouchSystem.h"
#include "support/EngineTest.h"
#include "support/PhysicsObjects.h"

#include <cmath>
#include <string>
#include <vector>

using namespace Engine;

namespace {

constexpr int TouchLayer = 11;

// A main camera at the origin looking along +z, and a simulated finger.
class TouchTest : public Test::EngineTest {
protected:
    TouchTest() : fingers(runtime) {
        camera = Make("Main Camera")->AddComponent<Camera>();
        touch = &runtime.GetSystem<TouchSystem>();
    }

    // A touch target on its own object, 1 x 1 x 0.01, facing the camera.
    BoxCollider* Card(const char* name, const Vector3& position, int layer = TouchLayer) {
        return ::Test::MakeBox(name, position, Vector3(1, 1, 0.01f), IdentityRotation(), layer);
    }
    // Read from the screen size at the time of the call. The camera looks along +z from the
    // origin, so the ray through this point meets objects placed at x = 0, y = 0.
    Vector2 Center() const { return {Screen::Width() * 0.5f, Screen::Height() * 0.5f}; }

    Camera* camera = nullptr;
    TouchSystem* touch = nullptr;
    TouchSimulator fingers;
};

TEST_F(TouchTest, TapAtAWorldPointHitsThatColliderThroughTheMainCamera) {
    Card("Left", Vector3(-1, 0, 5));
    BoxCollider* right = Card("Right", Vector3(1, 0.5f, 5));
    Card("Blocker", Vector3(1, 0.5f, 3), 4); // nearer, on a layer the query does not look at
    auto* tap = right->gameObject()->AddComponent<FingerTap>();
    std::vector<Vector2> taps;
    tap->onScreen.AddListener([&](Vector2 screen) { taps.push_back(screen); });
    const ScreenQuery query(1 << TouchLayer);
    Collider* found = nullptr;
    // The query runs inside the tap event, as a real listener would run it, and its result is
    // checked after the tap.
    tap->onScreen.AddListener([&](Vector2 screen) { found = query.QueryCollider(screen); });

    // The point lies on the right card, which covers x 0.5 to 1.5 and y 0 to 1. On its way there
    // the ray also crosses the blocker at z = 3, at about (0.72, 0.18), so the layer mask decides
    // which of the two is found.
    ASSERT_TRUE(fingers.TapAt(Vector3(1.2f, 0.3f, 5)));
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(found, right);
    EXPECT_EQ(query.Query<BoxCollider>(taps[0]), right);
    EXPECT_EQ(ScreenQuery::Raycast(taps[0], AllLayers)->gameObject()->Name(), "Blocker");
    // The card is at z = 5, so a ray of length 4 ends before reaching it. The blocker is within
    // reach but not on the mask.
    EXPECT_EQ(ScreenQuery::Raycast(taps[0], 1 << TouchLayer, camera, 4.0f), nullptr)
        << "beyond its distance";

    tap->RemoveAllListeners();
    // The same tap again, now with no listeners left: the count must stay at one.
    fingers.TapAt(Vector3(1.2f, 0.3f, 5));
    EXPECT_EQ(taps.size(), 1u);
}

// One way to press, move and release, with the expected verdict.
struct TapCase {
    const char* name;
    float dpi;          // 0: unknown, as headless
    float movePixels;   // screen pixels between press and release
    int heldFrames;     // frames between press and release
    float frameSeconds; // the length of each of those frames
    bool tap;
};

constexpr float Smooth = 1.0f / 60.0f;
// The cases sit on both sides of the limits. With unknown dpi 11 pixels pass and 12 do not; at 400
// dpi pixels count half, so 20 become 10 and pass while 30 become 15 and fail. Total time alone
// does not decide: 0.3 s over 18 frames is no tap, but the same 0.3 s in a single frame is, so one
// slow frame does not cost the player a tap. Two frames of 0.15 s fail again, and movement fails
// even in a single slow frame.
const TapCase tapCases[] = {
    {"a quick still release", 0, 0, 1, Smooth, true},
    {"a small wobble", 0, 11, 1, Smooth, true},
    {"a drag of twelve pixels", 0, 12, 1, Smooth, false},
    {"held a tenth of a second", 0, 0, 6, Smooth, true},
    {"held three tenths", 0, 0, 18, Smooth, false},
    {"twenty pixels on a dense screen", 400, 20, 1, Smooth, true}, // ten scaled pixels
    {"thirty pixels on a dense screen", 400, 30, 1, Smooth, false},
    {"released the frame after, in one slow frame", 0, 0, 1, 0.3f, true},
    {"held over two slow frames", 0, 0, 2, 0.15f, false},
    {"moved in one slow frame", 0, 12, 1, 0.3f, false},
};

TEST_F(TouchTest, ReleaseIsATapOnlyWhenQuickAndStill) {
    for (const TapCase& c : tapCases) {
        SCOPED_TRACE(c.name);
        touch->SetScreenDpi(c.dpi);
        int taps = 0;
        bool seenTap = false;
        // Kept in a named delegate so that the same one can be removed at the end of the case. It
        // refers to locals of this loop pass and must not stay registered after them.
        const Delegate<Finger*> count = [&](Finger* f) {
            ++taps;
            seenTap = f->Tap();
        };
        touch->onFingerTap.AddListener(count);
        fingers.Press(Center());
        // The press gets a frame of its own, so the release comes in a later frame even when
        // heldFrames is 1.
        runtime.Step(Smooth);
        for (int frame = 0; frame < c.heldFrames; ++frame) {
            // The release is handed over before the last held frame is stepped, and it carries the
            // whole movement with it. With heldFrames 6 the finger rests for five frames and is
            // released in the sixth.
            if (frame == c.heldFrames - 1) fingers.Release(Center() + Vector2(c.movePixels, 0));
            runtime.Step(c.frameSeconds);
        }
        EXPECT_EQ(taps == 1, c.tap);
        EXPECT_EQ(seenTap, c.tap);
        touch->onFingerTap.RemoveListener(count);
    }
}

TEST_F(TouchTest, FingerEventsComeInOrderAndTheReleasedFingerStaysOneFrame) {
    std::vector<std::string> events;
    touch->onFingerDown.AddListener([&](Finger*) { events.push_back("down"); });
    touch->onFingerUpdate.AddListener([&](Finger*) { events.push_back("update"); });
    // Tap() is already decided when the up event fires, before the tap event itself, so an up
    // listener can tell the two kinds of release apart.
    touch->onFingerUp.AddListener([&](Finger* f) { events.push_back(f->Tap() ? "up tap" : "up"); });
    touch->onFingerTap.AddListener([&](Finger*) { events.push_back("tap"); });
    fingers.Press(Center());
    fingers.Step();
    // A move of (3, 4) is 5 pixels long, below the twelve that would turn the release into a drag.
    fingers.Move(Center() + Vector2(3, 4));
    fingers.Step();
    ASSERT_EQ(touch->Fingers().size(), 1u);
    const Finger& f = *touch->Fingers()[0];
    EXPECT_EQ(f.ScreenDelta(), Vector2(3, 4));
    EXPECT_EQ(f.StartScreenPosition(), Center());
    // Age counts from the press frame, so after one further frame it is one frame time.
    EXPECT_NEAR(f.Age(), FrameTime, 1e-6f);
    fingers.Release();
    fingers.Step();
    EXPECT_EQ(touch->Fingers().size(), 1u) << "listed in its release frame";
    EXPECT_FALSE(touch->Fingers()[0]->IsActive());
    fingers.Step();
    EXPECT_TRUE(touch->Fingers().empty());
    // The press frame gives both down and update, and the move frame one update. The release frame
    // gives up and tap but no update, although the finger is still listed in it.
    const std::vector<std::string> expected{"down", "update", "update", "up tap", "tap"};
    EXPECT_EQ(events, expected);
}

TEST_F(TouchTest, SelectableIsSelectedOnDownOverItsColliderAndDeselectedOnRelease) {
    BoxCollider* card = Card("Flap", Vector3(0, 0, 5));
    GameObject* part = Make("Part");
    // The collider sits on a child while the selectable sits on the parent, so selection has to
    // look upwards from the collider it hits.
    card->transform()->SetParent(part->transform());
    auto* selectable = part->AddComponent<SelectableByFinger>();
    touch->Selector().SetLayers(1 << TouchLayer);
    std::vector<std::string> events;
    bool tapSeenOnDeselect = false;
    selectable->onSelected.AddListener([&] { events.push_back("selected"); });
    // Deselection happens while the released finger is still listed, which lets this listener find
    // its tap in Fingers().
    selectable->onDeselected.AddListener([&] {
        events.push_back("deselected");
        for (const Finger* f : touch->Fingers())
            tapSeenOnDeselect = tapSeenOnDeselect || f->Tap();
    });

    // Half a card is 0.5 units, about 83 pixels at distance 5 in a 960-pixel view, so 200 pixels
    // to the side is a clear miss.
    fingers.Press(Center() + Vector2(200, 0)); // beside the card
    fingers.Step();
    EXPECT_FALSE(selectable->IsSelected());
    fingers.Release();
    fingers.Step();

    fingers.PressAt(Vector3(0.2f, 0.2f, 5));
    fingers.Step();
    EXPECT_TRUE(selectable->IsSelected());
    EXPECT_EQ(selectable->SelectingFinger(), touch->Fingers()[0]);
    fingers.Release();
    fingers.Step();
    EXPECT_FALSE(selectable->IsSelected());
    EXPECT_TRUE(tapSeenOnDeselect) << "the release's tap is known while deselecting";
    // The earlier press beside the card must have left no entry here, neither on press nor on
    // release.
    EXPECT_EQ(events, (std::vector<std::string>{"selected", "deselected"}));

    // The layer that counts is that of the collider's object, not that of the part carrying the
    // selectable.
    card->gameObject()->SetLayer(0);
    fingers.PressAt(Vector3(0, 0, 5));
    fingers.Step();
    EXPECT_FALSE(selectable->IsSelected()) << "not on the selection layers";
    fingers.Release();
    fingers.Step();

    // The layer is put back first, so that being disabled is the one reason left for not being
    // selected.
    card->gameObject()->SetLayer(TouchLayer);
    selectable->SetEnabled(false);
    fingers.PressAt(Vector3(0, 0, 5));
    fingers.Step();
    EXPECT_FALSE(selectable->IsSelected()) << "a disabled selectable";
}

TEST_F(TouchTest, FingersThatStartOverTheInterfaceAreLeftOut) {
    Card("Flap", Vector3(0, 0, 5));
    auto* selectable = Make("Holder")->AddComponent<SelectableByFinger>();
    ::Test::MakeBox("Held", Vector3(0, 0, 4), Vector3(0.2f))
        ->transform()
        ->SetParent(selectable->transform());
    // Stands in for real interface hit testing: everything above y = 800 counts as interface. The
    // finger at y = 900 starts over it, the one at the centre does not.
    touch->SetInterfaceTest([](const Vector2& screen) { return screen.y > 800; });
    auto* down = Make("Listener")->AddComponent<FingerDown>();
    int downs = 0;
    down->onFinger.AddListener([&](Finger*) { ++downs; });
    FingerFilter filter;
    fingers.Press(Vector2(270, 900));
    fingers.Press(Center(), 1);
    fingers.Step();
    EXPECT_EQ(downs, 1);
    ASSERT_EQ(filter.UpdateAndGetFingers().size(), 1u);
    // The remaining finger is the one pressed with index 1. Index 0 is down as well but is
    // filtered out by where it started.
    EXPECT_EQ(filter.UpdateAndGetFingers()[0]->Index(), 1);
    EXPECT_TRUE(selectable->IsSelected()) << "selected by the finger outside the interface";
    // With the check off, a new finger at y = 850 is reported too. The two fingers already down do
    // not fire again, so the count goes from 1 to 2.
    down->SetIgnoreStartedOverGui(false);
    fingers.Press(Vector2(100, 850), 2);
    fingers.Step();
    EXPECT_EQ(downs, 2);
}

TEST_F(TouchTest, FingerFilterByHandBySelectionAndByCount) {
    auto* selectable = Make("Box")->AddComponent<SelectableByFinger>();
    ::Test::MakeBox("Body", Vector3(0, 0, 5), Vector3(1))
        ->transform()
        ->SetParent(selectable->transform());
    // Finger 0 lands beside the box and finger 1 on it, so the selection filter below has
    // something to tell apart.
    fingers.Press(Center() + Vector2(200, 0));
    fingers.Press(Center(), 1);
    fingers.Step();
    ASSERT_EQ(touch->Fingers().size(), 2u);
    Finger* first = touch->Fingers()[0];

    FingerFilter manual(FingerFilter::FilterType::ManuallyAddedFingers, true);
    // A manual filter starts empty even though two fingers are down.
    EXPECT_TRUE(manual.UpdateAndGetFingers().empty());
    manual.AddFinger(first);
    // Adding the same finger twice keeps one entry, so a single RemoveFinger is enough to empty
    // the list.
    manual.AddFinger(first);
    EXPECT_EQ(manual.UpdateAndGetFingers(), std::vector<Finger*>{first});
    manual.RemoveFinger(first);
    EXPECT_TRUE(manual.UpdateAndGetFingers().empty());
    manual.AddFinger(first);
    manual.RemoveAllFingers();
    EXPECT_TRUE(manual.UpdateAndGetFingers().empty());

    FingerFilter selected;
    // The object passed in is the child with the collider. The filter finds the selectable on its
    // parent and then returns just the finger that selected it.
    selected.UpdateRequiredSelectable(selectable->transform()->GetChild(0)->gameObject());
    EXPECT_EQ(selected.UpdateAndGetFingers(), std::vector<Finger*>{touch->Fingers()[1]});

    FingerFilter pair(FingerFilter::FilterType::AllFingers, true, 2);
    EXPECT_EQ(pair.UpdateAndGetFingers().size(), 2u);
    fingers.Release(1);
    // Two frames, because a released finger stays listed during its release frame and is gone in
    // the next one.
    fingers.Step(2);
    EXPECT_TRUE(pair.UpdateAndGetFingers().empty()) << "one finger is not a pair";
}

TEST_F(TouchTest, GestureAveragesTheFingers) {
    fingers.Press(Vector2(100, 100));
    fingers.Press(Vector2(300, 100), 1);
    fingers.Step();
    fingers.Move(Vector2(110, 100));
    fingers.Move(Vector2(330, 120), 1);
    fingers.Step();
    const std::vector<Finger*>& all = touch->Fingers();
    // The moves are (10, 0) and (30, 20), which average to (20, 10). The centres below are
    // averaged the same way, from the current and from the starting positions.
    EXPECT_EQ(FingerGesture::ScreenDelta(all), Vector2(20, 10));
    EXPECT_EQ(FingerGesture::ScreenCenter(all), Vector2(220, 110));
    EXPECT_EQ(FingerGesture::StartScreenCenter(all), Vector2(200, 100));
    touch->SetScreenDpi(400);
    // A frame without a move has no delta, so the scaled delta is zero whatever the dpi.
    fingers.Step();
    EXPECT_EQ(FingerGesture::ScaledDelta(all), Vector2(0));
    // No fingers give a zero delta instead of a division by zero.
    EXPECT_EQ(FingerGesture::ScreenDelta({}), Vector2(0));
}

TEST_F(TouchTest, FingerUpdateGivesTheWorldDeltaOnAPlaneAtItsDistance) {
    auto* update = Make("Scroller")->AddComponent<FingerUpdate>();
    update->SetDistance(10);
    update->SetIgnoreIfStatic(true);
    std::vector<Vector3> deltas;
    update->onWorldDelta.AddListener([&](Vector3 d) { deltas.push_back(d); });
    auto* up = update->gameObject()->AddComponent<FingerUp>();
    int ups = 0;
    up->onFinger.AddListener([&](Finger*) { ++ups; });
    // 96 pixels in two moves makes 48 per moving frame, and hence two deltas.
    fingers.Drag(Center(), Center() + Vector2(0, 96), 2);
    ASSERT_EQ(deltas.size(), 2u) << "still frames are skipped";
    // 48 pixels of a 960-pixel view that spans 2 * tan(30 degrees) * 10 world units.
    const float expected = 48.0f / 960.0f * 2 * std::tan(30 * Deg2Rad) * 10;
    // 48 / 960 is 0.05 of the view height, which is about 11.55 units at distance 10, so a delta
    // is about 0.577.
    EXPECT_NEAR(deltas[0].y, expected, 1e-4f);
    EXPECT_NEAR(deltas[0].x, 0, 1e-5f);
    EXPECT_EQ(ups, 1);
}

TEST_F(TouchTest, BoxPartTapRoadFindsItsTouchColliderBehindTheFlapLayer) {
    // A part with its hull touch collider; a flap collider of another layer lies in front.
    constexpr int FlapLayer = 10;
    GameObject* part = Make("Tape");
    auto* touchCollider = ::Test::MakeCollider<MeshCollider>("Tape_touch", Vector3(0, 0, 5),
                                                             IdentityRotation(), TouchLayer);
    touchCollider->SetBoxHull(Vector3(0.6f, 0.2f, 0.02f));
    touchCollider->transform()->SetParent(part->transform());
    // The flap is nearer than the hull, but its layer is in neither the selection mask nor the
    // ray's mask, so both pass through it.
    Card("Flap", Vector3(0, 0, 4.9f), FlapLayer);
    auto* selectable = part->AddComponent<SelectableByFinger>();
    touch->Selector().SetLayers(1 << TouchLayer);

    // What the part does when released: the first tapping finger's ray, touch layer only, up to 40.
    RaycastHit tapHit;
    bool tapped = false;
    selectable->onDeselected.AddListener([&] {
        for (Finger* f : touch->Fingers()) {
            if (!f->Tap()) continue;
            tapped = Physics::Raycast(f->GetRay(), tapHit, 40, 1 << TouchLayer);
            return;
        }
    });
    ASSERT_TRUE(fingers.TapAt(Vector3(0.1f, 0.05f, 5)));
    ASSERT_TRUE(tapped);
    EXPECT_EQ(tapHit.collider, touchCollider);
    // The hull is 0.02 thick around z = 5, so its front face lies at 4.99 and its normal points
    // back at the camera.
    EXPECT_NEAR(tapHit.point.z, 4.99f, 1e-4f);
    EXPECT_NEAR(glm::length(tapHit.normal - Vector3(0, 0, -1)), 0, 1e-5f);

    // Cleared so that the earlier hit cannot pass for a result of the drag.
    tapped = false;
    fingers.Drag(Center(), Center() + Vector2(0, 40), 4);
    EXPECT_FALSE(tapped) << "a drag selects the part but is no tap";
}

TEST_F(TouchTest, FingerRayWithoutACameraIsLoggedNotFatal) {
    // Removed at once, not at the end of a frame, so the press below already finds no camera.
    runtime.DestroyImmediate(camera->gameObject());
    fingers.Press(Center());
    fingers.Step();
    const Ray ray = touch->Fingers()[0]->GetRay();
    EXPECT_EQ(ray.direction, Vector3(0, 0, 1));
    EXPECT_TRUE(log.Contains("there is no main camera"));
    // Aiming at a world point needs a camera to project it, so the tap is reported as not made.
    EXPECT_FALSE(fingers.TapAt(Vector3(0, 0, 5)));
}

} // namespace
