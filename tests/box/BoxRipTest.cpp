/*
 * Checks the strip that is torn off a box in segments. One segment is the root: it takes the tap
 * and answers for the others, so a tape on any segment refuses the whole strip. A successful tap
 * frees the glued flaps at once, while the tear runs on over later frames with its own camera,
 * zoom, bent meshes and rising ticks. The tests follow that sequence through shared value assets,
 * the played sounds and the strip's place in the scene.
 */
#include "box/BoxRip.h"

#include "box/BoxTape.h"
#include "data/ItemGroupDefinition.h"
#include "platform/graphics/MeshRenderer.h"
#include "presentation/CameraSystem.h"
#include "presentation/IngameCam.h"
#include "support/BoxScene.h"

#include <nlohmann/json.hpp>

namespace {

using Zarel::BoxPart;
using Zarel::BoxRip;

class BoxRipTest : public Test::BoxScene {
protected:
    // Keeps the order of the strip's own list, so a comparison checks the sequence of segments as
    // well as which ones belong.
    std::vector<std::string> Names(const BoxRip* strip) const {
        std::vector<std::string> out;
        for (const auto& segment : strip->RipChildren())
            out.push_back(segment->gameObject()->Name());
        return out;
    }
    // Gives the pitches of one sound in the order of the played list, which lets a test check that
    // they rise.
    std::vector<float> Pitches(const std::string& sound) const {
        std::vector<float> out;
        for (const auto& played : Engine::Audio::Played())
            if (played.name == sound) out.push_back(played.pitchSemitones);
        return out;
    }
    // The returned value is the shared asset, so a listener added to it hears what the strip sets
    // while tearing.
    Zarel::Base::FloatValue* Value(const std::string& name) {
        return assets.Get<Zarel::Base::FloatValue>("data/values/" + name);
    }
};

TEST_F(BoxRipTest, TheRootTakesTheTapsForSegmentsOrderedFromTheFarEnd) {
    Open("LongStrip");
    auto* strip = Part<BoxRip>("Strip");
    // The root is in its own list and comes last, because the order starts at the far end.
    EXPECT_EQ(Names(strip), (std::vector<std::string>{"StripSegment2", "StripSegment1", "Strip"}));
    EXPECT_TRUE(strip->IsRoot());
    EXPECT_TRUE(strip->TapWouldSucceed());
    for (const char* inner : {"StripSegment1", "StripSegment2"}) {
        auto* segment = Part<BoxRip>(inner);
        EXPECT_FALSE(segment->IsRoot()) << inner;
        EXPECT_FALSE(segment->TapWouldSucceed()) << inner;
        // Without this component a finger cannot select an inner segment, which leaves the root to
        // take the tap.
        EXPECT_EQ(segment->GetComponent<Engine::SelectableByFinger>(), nullptr) << inner;
    }
    EXPECT_NE(strip->GetComponent<Engine::SelectableByFinger>(), nullptr);
}

TEST_F(BoxRipTest,
       AThreeSegmentStripTearsInAMainPhaseOfPointSixSixSecondsAndReleasesTheFlapsAtTheTap) {
    Open("LongStrip");
    TapAndSettle("TapeLeft");
    TapAndSettle("TapeRightOver");
    TapAndSettle("TapeRight");
    auto* strip = Part<BoxRip>("Strip");
    // The three tapes are gone and the flap is still glued, so what binds it now is the strip.
    ASSERT_TRUE(Part("FrontFlap")->HasGlueParts());
    // Minus one means "not yet seen": the loop below runs while the removal time is negative, and
    // the later asserts fail if either event never came.
    double zoomOutAt = -1, removedAt = -1;
    float zoomIn = 0, zoomOut = 0;
    Value("ripZoomIn")->AddListener([&](float v) { zoomIn = v; });
    Value("ripZoomOut")->AddListener([&](float v) {
        zoomOut = v;
        zoomOutAt = runtime.GetTime().Now();
    });
    Tap(strip);
    EXPECT_EQ(strip->FoldState(), BoxPart::State::Folded);
    // A strip lets go at the tap itself, unlike a tape, which holds until three quarters of its
    // peel.
    EXPECT_FALSE(Part("FrontFlap")->HasGlueParts()) << "released at once";
    EXPECT_FALSE(Part("BackFlap")->HasGlueParts());
    for (const auto& segment : strip->RipChildren())
        EXPECT_FALSE(segment->Glues());
    for (int frame = 0; frame < 120 && removedAt < 0; ++frame) {
        Step();
        // The strip counts as removed once it has been moved under the level's parent for removed
        // parts.
        if (strip->transform()->Parent() == level->RemovedPartsHat())
            removedAt = runtime.GetTime().Now();
    }
    EXPECT_FLOAT_EQ(zoomIn, BoxRip::ZoomInSeconds);
    EXPECT_FLOAT_EQ(zoomOut, 0.66f);
    ASSERT_GE(zoomOutAt, 0);
    ASSERT_GE(removedAt, 0);
    // The zoom out starts with the main phase and the removal ends it, so the gap is the phase's
    // length. A frame and a half of slack, 0.025 s, allows for both times being read on whole
    // frames.
    EXPECT_NEAR(removedAt - zoomOutAt, 0.66, 1.5 / 60);
}

TEST_F(BoxRipTest, TheTearBendsEverySegmentWithRisingTicksOnTheRipCamera) {
    Open("StripBox");
    auto* strip = Part<BoxRip>("Strip");
    Tap(strip);
    EXPECT_EQ(Count("RipStart"), 1);
    auto* cameras = Mode()->CameraSystem();
    EXPECT_TRUE(cameras->GetCamera("RipCam")->gameObject()->ActiveSelf());
    // A strip on the top runs along the box: the camera looks along it, turned 25 degrees.
    const Engine::Vector3 along = strip->transform()->Up();
    // The turn is applied to the strip's direction about the vertical axis, so the camera stays as
    // level as the strip is.
    const Engine::Quaternion pose =
        Engine::LookRotation(Engine::QuatFromEuler({0, 25, 0}) * along, Engine::Up);
    const auto* ripTarget =
        assets.Get<Zarel::Base::PositionAndRotationValue>("data/values/ripTarget");
    EXPECT_LT(Engine::Angle(ripTarget->Value().rotation, pose), 0.01f);
    Engine::VirtualCamera* ripCam = cameras->GetCamera("RipCam");
    EXPECT_LT(Engine::Angle(ripCam->Follow()->Rotation(), pose), 0.01f) << "its pivot turned";
    const Engine::Vector3 standard = ripCam->GetComponent<Zarel::IngameCam>()->FollowerOffsetStd();
    StepSeconds(0.1f);
    // Zooming in shortens the standard offset by 2.5 percent: a distance of 10 would become 9.75.
    EXPECT_LT(glm::distance(ripCam->FollowOffset(), 0.975f * standard), 1e-4f) << "zoomed in";
    StepSeconds(0.25f);
    for (const char* segment : {"Strip", "StripSegment1"})
        EXPECT_TRUE(
            Part<BoxRip>(segment)->GetComponentInChildren<Engine::MeshRenderer>()->HasCustomMesh())
            << segment;
    StepSeconds(0.4f);
    const std::vector<float> pitches = Pitches("Rip");
    ASSERT_GE(pitches.size(), 3u);
    // Each tick is half a semitone above the one before: 0.5, 1.0, 1.5 and so on, starting at the
    // first.
    for (std::size_t i = 0; i < pitches.size(); ++i)
        EXPECT_FLOAT_EQ(pitches[i], 0.5f * static_cast<float>(i + 1));
    // One light haptic for each tick and none besides, so the tap adds none of its own.
    EXPECT_EQ(Count(Engine::HapticPreset::LightImpact), static_cast<int>(pitches.size()));
    EXPECT_EQ(ripCam->FollowOffset(), standard) << "zoomed out over the main tear";
    StepSeconds(0.7f);
    EXPECT_FALSE(strip->gameObject()->ActiveSelf());
    // It flew away from the box, outwards (bend direction -90: up, off the top).
    EXPECT_GT(strip->transform()->Position().y, 5.0f);
}

TEST_F(BoxRipTest, ATapeOnASegmentRefusesTheTapShakesTheBoxAndBlinksEverySegment) {
    // Set before the box is opened; the blinks counted below depend on this switch.
    sdk.remoteVariables.SetOverride("B_WRONG_BLINK", true);
    Open("BigStrip");
    auto* strip = Part<BoxRip>("Strip");
    EXPECT_FALSE(strip->CanFold());
    Tap(strip);
    EXPECT_EQ(strip->FoldState(), BoxPart::State::Standard);
    EXPECT_TRUE(box->IsShaking());
    // The root blinks once as the tapped part and once more as one of the segments; the inner ones
    // blink only as segments.
    EXPECT_EQ(strip->GetComponent<Engine::FeedbackPlayer>()->PlayCount(), 2)
        << "its own, once more";
    for (const char* inner : {"StripSegment1", "StripSegment2"})
        EXPECT_EQ(Part<BoxRip>(inner)->GetComponent<Engine::FeedbackPlayer>()->PlayCount(), 1)
            << inner;
    // Lets the shake end before the next tap, so the tape is peeled on a box at rest.
    Zarel::BoxSolver(*box, fingers).WaitUntilSettled();
    TapAndSettle("Tape");
    EXPECT_TRUE(strip->TapWouldSucceed());
}

TEST_F(BoxRipTest, APartThatHoldsInAllDirectionsHoldsTheStripWhateverItsFacing) {
    // The prefab has to be registered before it is instantiated by name below. It is a thin
    // upright post, 0.4 high, marked to hold whatever its direction.
    assets.AddRaw("prefabs/test/Post",
                  {{"name", "Post"},
                   {"layer", 10},
                   {"components",
                    {{{"type", "BoxTape"}, {"allDirections", true}},
                     {{"type", "BoxCollider"}, {"size", {0.05, 0.4, 0.05}}}}}});
    Open("StripSmall");
    auto* strip = Part<BoxRip>("Strip");
    // Shows the strip is free beforehand, so the refusal below can only come from the post.
    ASSERT_TRUE(strip->CanFold());
    Engine::GameObject* post =
        Engine::Instantiate(*assets.Template("prefabs/test/Post"), box->transform());
    // Standing upright on the middle of the strip, across its facing.
    post->transform()->SetPositionAndRotation(strip->transform()->TransformPoint({0, -0.5f, 0}) +
                                                  Engine::Vector3(0, 0.2f, 0),
                                              Engine::IdentityRotation());
    EXPECT_FALSE(strip->CanFold());
    Tap(strip);
    EXPECT_TRUE(box->IsShaking());
}

TEST_F(BoxRipTest, TheStripWearsTheExtrasOfTheContentsRoomGroup) {
    Open("StripSmall");
    auto* group = assets.Get<Zarel::ItemGroupDefinition>("data/roomgroups/Kitchen");
    auto* strip = Part<BoxRip>("Strip");
    strip->SetMaterials(group);
    const auto* look = strip->GetComponentInChildren<Engine::MeshRenderer>()->SharedMaterial();
    EXPECT_EQ(look->BaseMap(), "cardboard_print");
    // The shared material serves as the comparison: a different colour shows that the strip wears
    // the group's colour and not the stock one.
    EXPECT_NE(look->Color(), assets.Get<Engine::Material>("data/materials/rip_extras")->Color());
}

} // namespace
