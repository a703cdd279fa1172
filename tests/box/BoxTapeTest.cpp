/*
 * Follows tapes and stickers from the tap to their removal and checks when they stop holding
 * flaps. A peel takes longer for a longer strip and gives up its glue before it is finished; after
 * that the level takes the tape over and hides it. Other tests cover the refusals, by a tape on
 * top or a flap in the way, and the release that comes when the only glued flap folds. The last
 * one checks how the content's room group sets the look of each kind of tape.
 */
#include "box/BoxTape.h"

#include "box/BoxGroupSticker.h"
#include "box/BoxSingleSticker.h"
#include "data/ItemGroupDefinition.h"
#include "platform/deform/BendModifier.h"
#include "platform/graphics/MeshRenderer.h"
#include "presentation/CameraSystem.h"
#include "support/BoxScene.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace {

using Zarel::BoxPart;
using Zarel::BoxTape;

class BoxTapeTest : public Test::BoxScene {
protected:
    // Stretches the tape's glue collider to `length` along the strip, keeping its near end.
    static void Stretch(BoxTape* tape, float length) {
        auto* collider = tape->GetComponent<Engine::BoxCollider>();
        const Engine::Vector3 size = collider->Size();
        collider->SetSize({size.x, length, size.z});
        // The strip runs from y 0 down to -length, so the centre lies half way: a length of 1.875
        // gives -0.9375. Changing the size alone would move the near end too.
        collider->SetCenter({0, -length / 2, 0});
    }

    // Keeps the order of playing, which the check for falling pitch depends on.
    std::vector<float> Pitches(const std::string& sound) const {
        std::vector<float> out;
        for (const auto& played : Engine::Audio::Played())
            if (played.name == sound) out.push_back(played.pitchSemitones);
        return out;
    }

    // How far the tape's visible strip stands off the box now, at its most.
    static float Lift(BoxTape* tape) {
        const auto* renderer = tape->GetComponentInChildren<Engine::MeshRenderer>();
        float most = 0;
        for (const Engine::Vector3& p : renderer->Mesh().positions) {
            // The vertices belong to the renderer's space, so they go through world space into the
            // tape's. Its negative z points off the box, hence the sign.
            const Engine::Vector3 world = renderer->transform()->TransformPoint(p);
            // Starting from 0 means that a strip lying flat or behind the tape's plane reads as no
            // lift.
            most = std::max(most, -tape->transform()->InverseTransformPoint(world).z);
        }
        return most;
    }
};

TEST_F(BoxTapeTest,
       ATapeOfOnePointEightSevenFiveUnitsPeelsInOneSecondAndStopsGluingAtThreeQuarters) {
    Open("TapeBox");
    auto* tape = Part<BoxTape>("Tape");
    // Has to come before the tap, since the length of the collider sets how long the peel lasts.
    Stretch(tape, 1.875f);
    Tap(tape);
    ASSERT_EQ(tape->FoldState(), BoxPart::State::Folded);
    // The next two waits straddle three quarters of the one-second peel: 0.72 s is just before
    // 0.75 s, and 0.72 + 0.06 = 0.78 s is just after.
    StepSeconds(0.72f);
    EXPECT_TRUE(tape->Glues());
    EXPECT_TRUE(Part("FrontFlap")->HasGlueParts());
    StepSeconds(0.06f);
    EXPECT_FALSE(tape->Glues());
    EXPECT_FALSE(Part("FrontFlap")->HasGlueParts());
    EXPECT_TRUE(tape->IsMoving()) << "still on the box";
    ASSERT_NE(tape->Bend(), nullptr);
    // The bend travels 2.075 units in the second, from -1.875 to 0.2. At 0.78 s it should be at
    // -1.875 + 1.6185, about -0.26, and the tolerance allows for frame steps.
    EXPECT_NEAR(tape->Bend()->GizmoPosition().y, -1.875f + 2.075f * 0.78f, 0.04f);
    // Brings the total to 1.04 s, just past the end of the peel.
    StepSeconds(0.26f);
    EXPECT_FALSE(tape->IsMoving());
    EXPECT_EQ(tape->transform()->Parent(), level->RemovedPartsHat()) << "handed over after 1 s";
    EXPECT_EQ(Count(Engine::HapticPreset::HeavyImpact), 1);
    StepSeconds(0.65f);
    EXPECT_FALSE(tape->gameObject()->ActiveSelf()) << "gone after its flight";
}

TEST_F(BoxTapeTest, ThePeelBendsTheStripOffFromItsFarEndWithFallingTapeSoundsOnTheRipCamera) {
    Open("TapeBox");
    auto* tape = Part<BoxTape>("Tape");
    Tap(tape);
    EXPECT_EQ(Count(Engine::HapticPreset::LightImpact), 1);
    EXPECT_EQ(Count("TapeStart"), 1);
    auto* cameras = Mode()->CameraSystem();
    EXPECT_TRUE(cameras->GetCamera("RipCam")->gameObject()->ActiveSelf());
    EXPECT_FALSE(cameras->GetCamera("PuzzleCam")->gameObject()->ActiveSelf());
    EXPECT_LT(Lift(tape), 0.01f) << "flat before the first frame of the peel";
    StepSeconds(0.22f); // most of the half-unit tape's peel of 0.27 s
    ASSERT_NE(tape->Bend(), nullptr);
    EXPECT_FLOAT_EQ(tape->Bend()->Angle(), BoxTape::RipAngle);
    EXPECT_GT(Lift(tape), 0.08f) << "the far end stands off the box";
    const std::vector<float> pitches = Pitches("Tape");
    ASSERT_GE(pitches.size(), 2u);
    // Each sound is 0.2 semitones below the one before, starting at -0.2 and then -0.4. At least
    // two are required above, or the fall would not be tested.
    for (std::size_t i = 0; i < pitches.size(); ++i)
        EXPECT_FLOAT_EQ(pitches[i], -0.2f * static_cast<float>(i + 1));
}

TEST_F(BoxTapeTest, StackedTapesPeelTopFirst) {
    Open("StackedTape");
    auto* lower = Part<BoxTape>("LowerTape");
    auto* upper = Part<BoxTape>("UpperTape");
    // The one part that glues the lower tape is the upper tape, so tapes hold each other by the
    // same rule as flaps.
    EXPECT_EQ(lower->GetNrOfGlueParts(), 1);
    EXPECT_FALSE(lower->TapWouldSucceed());
    Tap(lower);
    EXPECT_EQ(lower->FoldState(), BoxPart::State::Standard);
    EXPECT_TRUE(box->IsShaking());
    // The refused tap left the box shaking, and the next tap should meet a box at rest.
    Zarel::BoxSolver(*box, fingers).WaitUntilSettled();
    TapAndSettle("UpperTape");
    EXPECT_EQ(upper->FoldState(), BoxPart::State::Folded);
    EXPECT_TRUE(Part("FrontFlap")->HasGlueParts()) << "the lower tape still glues";
    TapAndSettle("LowerTape");
    EXPECT_EQ(lower->FoldState(), BoxPart::State::Folded);
    EXPECT_TRUE(Part("FrontFlap")->CanFold());
}

TEST_F(BoxTapeTest, ACoveredTapeRefusesTheTapShakesTheBoxAndBlinks) {
    // The blink depends on this remote variable, which is set before the box is opened.
    sdk.remoteVariables.SetOverride("B_WRONG_BLINK", true);
    Open("TapeBox");
    auto* sticker = Part<BoxTape>("Sticker");
    Engine::Transform* mesh = Part("FrontFlap")->Collider()->transform();
    // Lays the flap's mesh 0.05 off the box in front of the sticker and turned the same way, so
    // that it covers the sticker.
    mesh->SetPositionAndRotation(sticker->transform()->Position() -
                                     0.05f * sticker->transform()->Forward(),
                                 sticker->transform()->Rotation());
    // The flap's own tap target moved along; the tap is meant for the sticker under it.
    mesh->GetComponentInChildren<Engine::MeshCollider>()->SetEnabled(false);
    auto* blink = sticker->GetComponent<Engine::FeedbackPlayer>();
    // Aims 0.1 along the strip from its near end, on the sticker itself.
    ASSERT_TRUE(fingers.TapAt(sticker->transform()->TransformPoint({0, -0.1f, 0})));
    EXPECT_EQ(sticker->FoldState(), BoxPart::State::Standard);
    EXPECT_TRUE(box->IsShaking());
    EXPECT_EQ(blink->PlayCount(), 1);
    EXPECT_EQ(Mode()->FailedTaps(), 1);
}

TEST_F(BoxTapeTest, TheOneFlapATapeGluesFoldingReleasesItsGlue) {
    Open("TapeBox");
    auto* sticker = Part<BoxTape>("Sticker");
    ASSERT_TRUE(sticker->OnlyGlues(Part("BackFlap")));
    // The main tape is peeled first so that the back flap can fold. The sticker must still glue
    // after that, or its release below would prove nothing.
    TapAndSettle("Tape");
    EXPECT_TRUE(sticker->Glues());
    Tap(Part("BackFlap"));
    EXPECT_FALSE(sticker->Glues()) << "it rides along and glues no more";
    // Fails only if the sticker would both accept a tap and show a point where the player could
    // make one.
    EXPECT_FALSE(sticker->TapWouldSucceed() && Zarel::BoxSolver::VisiblePoint(*sticker))
        << "nor takes taps";
}

// The content's room group: the basic tape wears the group's tape, a sticker of its own
// keeps its look, a group sticker wears the group's sticker or is gone without one.
TEST_F(BoxTapeTest, LooksFollowTheContentsRoomGroup) {
    Open("StickerSeal");
    auto* group = assets.Get<Zarel::ItemGroupDefinition>("data/roomgroups/Kitchen");
    ASSERT_NE(group, nullptr);
    auto look = [](BoxTape* tape) {
        return tape->GetComponentInChildren<Engine::MeshRenderer>(true)->SharedMaterial();
    };
    auto* tape = Part<BoxTape>("Tape");
    auto* seal = Part<BoxTape>("Seal");
    auto* groupSeal = Part<BoxTape>("GroupSeal");
    // Read before the group is applied, because this sticker is expected to keep exactly this
    // material.
    Engine::Material* ownLook = look(seal);
    for (BoxPart* part : box->GetComponentsInChildren<BoxPart>())
        part->SetMaterials(group);
    EXPECT_EQ(look(tape), group->GetTapeMaterial());
    EXPECT_EQ(look(seal), ownLook);
    EXPECT_EQ(look(groupSeal), group->GetStickerMaterial());
    EXPECT_TRUE(groupSeal->gameObject()->ActiveSelf());

    // This group names no sticker material, which is the case where a group sticker has nothing to
    // wear.
    assets.AddRaw("data/test/plainGroup", {{"type", "ItemGroupDefinition"}, {"title", "Plain"}});
    auto* plain = assets.Get<Zarel::ItemGroupDefinition>("data/test/plainGroup");
    groupSeal->SetMaterials(plain);
    EXPECT_FALSE(groupSeal->gameObject()->ActiveSelf());
    // The hidden sticker must also count as folded, so that it does not remain as a part still to
    // be removed.
    EXPECT_EQ(groupSeal->FoldState(), BoxPart::State::Folded);
    // The tape already wears the Kitchen look and so no longer has the basic one. A second group
    // must therefore leave it as it is.
    tape->SetMaterials(assets.Get<Zarel::ItemGroupDefinition>("data/roomgroups/Bathroom"));
    EXPECT_EQ(look(tape), group->GetTapeMaterial()) << "only the basic tape is recoloured";
}

} // namespace
