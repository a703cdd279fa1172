/*
 * Checks how tape binds flaps and how peeling it frees them. A tape lying over two flaps glues
 * both, so a tap on either, or on a wall below, is refused with a shake of the whole box. A
 * sticker on a single flap binds nothing and moves with that flap. Tape is itself a part that can
 * be tapped, and a flap lying over it holds it down like any other part.
 */
#include "box/BoxTape.h"
#include "support/BoxScene.h"
#include "support/CaseName.h"

namespace {

using Zarel::BoxSide;
using Zarel::BoxTape;

class BoxGlueTest : public Test::BoxScene {};

struct GlueCase {
    const char* name;
    const char* tapped;
};

class GlueShakeTest : public BoxGlueTest, public ::testing::WithParamInterface<GlueCase> {};

// Tape across the two outer flaps: a tap on a taped flap, or on the wall below one,
// shakes the whole box instead of wiggling anything.
TEST_P(GlueShakeTest, GlueOnTheFlapOrAnywhereBelowItShakesTheWholeBox) {
    Open("TapeBox");
    // Taken before the tap, as the tilt and the return to level are both measured against it.
    const Engine::Quaternion rest = box->transform()->Rotation();
    BoxSide* tapped = Part(GetParam().tapped);
    Tap(tapped);
    EXPECT_FALSE(tapped->IsFolded());
    EXPECT_TRUE(box->IsShaking());
    // The two refusals have different sounds, so the counts tell a shake from a wiggle.
    EXPECT_EQ(Count("StyroFail"), 1);
    EXPECT_EQ(Count("FoldFailHold"), 0) << "nothing wiggles";
    EXPECT_EQ(Mode()->FailedTaps(), 1);
    Step();
    EXPECT_GT(Engine::Angle(box->transform()->Rotation(), rest), 0.1f) << "the box tilts";
    StepSeconds(0.2f);
    EXPECT_FALSE(box->IsShaking());
    EXPECT_LT(Engine::Angle(box->transform()->Rotation(), rest), 1e-3f) << "and stands level again";
}

INSTANTIATE_TEST_SUITE_P(Taps, GlueShakeTest,
                         ::testing::Values(GlueCase{"TapedFlap", "FrontFlap"},
                                           GlueCase{"WallUnderATapedFlap", "FrontWall"}),
                         Testing::CaseName());

TEST_F(BoxGlueTest, TapeAcrossTwoFlapsGluesBothAndASingleFlapStickerGluesNone) {
    Open("TapeBox");
    auto* tape = Part<BoxTape>("Tape");
    auto* sticker = Part<BoxTape>("Sticker");
    EXPECT_EQ(tape->GluedParts().size(), 2u);
    EXPECT_TRUE(sticker->OnlyGlues(Part("BackFlap")));
    // The back flap also carries the sticker, yet its list must hold the tape alone.
    for (const char* flap : {"FrontFlap", "BackFlap"}) {
        const auto glue = Part(flap)->GetGlueParts();
        ASSERT_EQ(glue.size(), 1u) << flap;
        EXPECT_EQ(glue.front(), tape) << flap;
    }
}

TEST_F(BoxGlueTest, PeelingTheTapeFreesTheFlapsThreeQuartersThroughThePeel) {
    Open("TapeBox");
    BoxSide* front = Part("FrontFlap");
    auto* tape = Part<BoxTape>("Tape");
    int folds = 0;
    assets.Get<Zarel::BoxPartEvent>("data/values/onFoldStarted")
        ->AddListener([&](Engine::Ref<Zarel::BoxPart>) { ++folds; });
    Tap(tape);
    EXPECT_EQ(tape->FoldState(), Zarel::BoxPart::State::Folded);
    EXPECT_EQ(folds, 1) << "the level counts a peel as a fold";
    EXPECT_EQ(Count("TapeStart"), 1);
    // Length over speed gives the seconds of the whole peel. The steps below reach 0.6 and then
    // 0.9 of it, on either side of the release at 0.75, so the test does not hang on one exact
    // frame.
    const float peel = 0.5f / BoxTape::PeelSpeed; // the tape is 0.5 long
    StepSeconds(peel * 0.6f);
    EXPECT_TRUE(front->HasGlueParts());
    StepSeconds(peel * 0.3f);
    EXPECT_FALSE(front->HasGlueParts());
    EXPECT_TRUE(front->CanFold());
    Tap(front);
    EXPECT_TRUE(front->IsFolded());
}

TEST_F(BoxGlueTest, AStickerRidesAlongWithTheOneFlapItIsOn) {
    Open("TapeBox");
    // The tape also binds the back flap and has to go first; otherwise the tap below would be
    // refused.
    TapAndSettle("Tape");
    BoxSide* back = Part("BackFlap");
    ASSERT_TRUE(back->CanFold()) << "a sticker on one flap does not bind it";
    const Engine::Vector3 before = Part<BoxTape>("Sticker")->transform()->Position();
    Tap(back);
    StepSeconds(0.2f);
    EXPECT_GT(glm::distance(Part<BoxTape>("Sticker")->transform()->Position(), before), 0.1f);
}

TEST_F(BoxGlueTest, ATapeUnderAFlapCannotBePeeled) {
    Open("TapeBox");
    auto* sticker = Part<BoxTape>("Sticker");
    // The front flap, laid over the sticker one layer out.
    Engine::Transform* mesh = Part("FrontFlap")->Collider()->transform();
    // Only the collider's transform is moved. The flap goes against the sticker's forward, which
    // is its outer side, and takes its rotation so that both face the same way.
    mesh->SetPositionAndRotation(sticker->transform()->Position() -
                                     0.05f * sticker->transform()->Forward(),
                                 sticker->transform()->Rotation());
    // Asked without running a frame, so the answer has to come from the pose just set.
    EXPECT_FALSE(sticker->CanFold());
    EXPECT_EQ(sticker->GetNrOfHoldingSides(), 1);
}

} // namespace
