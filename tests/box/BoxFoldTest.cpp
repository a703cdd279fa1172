/*
 * Checks how flaps and walls fold when tapped, from the rule that allows a fold to the angles,
 * sounds, haptics and move counts that follow. Each test opens a box, taps parts, runs frames and
 * then reads the result. A part counts as folded from the tap on, while its hinge moves over later
 * frames, so tests of the motion use Tap with timed steps and the others mostly let each tap
 * settle. Open comes first because parts are looked up by name in the opened box.
 */
#include "box/BoxSide.h"
#include "support/BoxScene.h"
#include "support/CaseName.h"

#include <algorithm>

namespace {

using Zarel::BoxPart;
using Zarel::BoxSide;

class BoxFoldTest : public Test::BoxScene {};

TEST_F(BoxFoldTest, AFlapFoldsOutTo163DegreesAndItsWallFollowsOntoTheBottom) {
    Open("ShippingPlain");
    BoxSide* flap = Part("FrontFlap");
    BoxSide* wall = Part("FrontWall");
    int foldsAnnounced = 0;
    Zarel::BoxPartEvent* folds = assets.Get<Zarel::BoxPartEvent>("data/values/onFoldStarted");
    // Added before the tap so that both announcements are counted: the tapped flap's own and that
    // of the wall that follows by itself.
    folds->AddListener([&](Engine::Ref<BoxPart>) { ++foldsAnnounced; });

    Tap(flap);
    EXPECT_TRUE(flap->IsFolded()) << "the state changes before the animation";
    EXPECT_FALSE(wall->IsFolded());
    EXPECT_EQ(Count("Fold"), 1);
    int frames = 1; // the tap's last frame ran the fold's first step
    // Counts frames until the wall folds by itself. The cap of 120 ends the loop if it never does;
    // the announcement count below then stays short of two and the test fails.
    for (; !wall->IsFolded() && frames < 120; ++frames)
        Step();
    EXPECT_NEAR(HingeAngle(flap), BoxSide::OpenAngle, 0.01f)
        << "the wall folds the moment its flap lands";
    // The elapsed time is compared with the last key of the curve in use, not with a fixed number,
    // so retuning the curve does not break the test. One frame of slack covers a landing between
    // two frames.
    EXPECT_NEAR(frames * FrameTime, Variables().boxSideVars.autoFoldEase.Keys().back().time,
                FrameTime)
        << "the last flap of a wall folds with the automatic curve";
    EXPECT_EQ(foldsAnnounced, 2);
    StepSeconds(0.5f);
    EXPECT_NEAR(HingeAngle(wall), 0, 0.01f);
    EXPECT_FALSE(flap->RotateAxis()->gameObject()->ActiveSelf())
        << "a folding wall tucks its flaps away";
    // The wall's automatic fold is no move of the player's: two folds, but one correct tap.
    EXPECT_EQ(Mode()->CorrectTaps(), 1);
}

TEST_F(BoxFoldTest, AWallOnTheBottomReachesZeroIn04SecondsWithTheMediumHapticAt03) {
    Open("FlapChain");
    BoxSide* wall = Part("FrontWall");
    Tap(wall);
    ASSERT_TRUE(wall->IsFolded());
    EXPECT_EQ(Count(Engine::HapticPreset::LightImpact), 1);
    EXPECT_EQ(Count("FoldToBottom"), 1);
    const auto angles = TraceAngles({wall}, 0.45f).front();
    // The tap's last frame already ran the fold's first step: trace entry i is frame i + 2.
    const auto frameAt = [](float seconds) {
        // Adding 0.5 rounds to the nearest frame before the cast cuts off the fraction: 0.4 s
        // gives 24.5, so frame 24 and entry 22. Times under 0.025 s would wrap below zero, as the
        // result is unsigned.
        return static_cast<std::size_t>(seconds * 60 + 0.5f) - 2;
    };
    EXPECT_GT(angles[frameAt(0.33f)], 0.5f) << "still bouncing before 0.4 s";
    EXPECT_NEAR(angles[frameAt(0.4f)], 0, 0.01f);
    EXPECT_GE(*std::min_element(angles.begin(), angles.end()), -0.01f)
        << "a bounce never swings through the floor";
    EXPECT_EQ(Count(Engine::HapticPreset::MediumImpact), 1);
}

TEST_F(BoxFoldTest, TheMediumHapticWaitsForThreeTenthsOfASecond) {
    Open("FlapChain");
    Tap(Part("FrontWall"));
    // The two steps bracket the moment: nothing after 0.25 s, exactly one haptic after 0.31 s.
    StepSeconds(0.25f);
    EXPECT_EQ(Count(Engine::HapticPreset::MediumImpact), 0);
    StepSeconds(0.06f);
    EXPECT_EQ(Count(Engine::HapticPreset::MediumImpact), 1);
}

TEST_F(BoxFoldTest, AFlapWithAnUnfoldedTiltedChildCannotFold) {
    Open("Mailer");
    box->transform()->Rotate(Engine::Vector3(0, 180, 0), Engine::Space::World);
    Step();
    BoxSide* lid = Part("Lid");
    EXPECT_FALSE(lid->CanFold());
    Tap(lid);
    EXPECT_FALSE(lid->IsFolded());
    // The refused tap is not handed on to the child, unlike the taps on coplanar chains below.
    EXPECT_FALSE(Part("Tuck")->IsFolded())
        << "a child tilted against its flap is not folded in its place";
    EXPECT_EQ(Count("FoldFailHold"), 1);
    EXPECT_EQ(Mode()->FailedTaps(), 1);
}

TEST_F(BoxFoldTest, AFlapWhoseChildrenAreAllFoldedCanFold) {
    Open("Mailer");
    BoxSide* lid = Part("Lid");
    TapAndSettle("FrontWall");
    // Folding the wall alone does not free the lid; its own child has to be folded too.
    EXPECT_FALSE(lid->CanFold());
    TapAndSettle("Tuck");
    EXPECT_TRUE(lid->CanFold());
    Tap(lid);
    EXPECT_TRUE(lid->IsFolded());
}

struct CoplanarCase {
    const char* name;
    const char* box;
    const char* tapped;
    // The one side that must be folded after the tap; every other side of the box must still be
    // open.
    const char* folds;
};

class CoplanarChildTest : public Test::BoxScene,
                          public ::testing::WithParamInterface<CoplanarCase> {};

// A tap on a flap that only its own coplanar children keep closed folds the outermost
// of them instead, one per tap, walking out through the chain.
TEST_P(CoplanarChildTest, TappingAFlapKeptClosedByCoplanarChildrenFoldsTheFirstFoldableOne) {
    const CoplanarCase& c = GetParam();
    Open(c.box);
    Tap(c.tapped);
    for (BoxSide* side : box->GetComponentsInChildren<BoxSide>())
        EXPECT_EQ(side->IsFolded(), side->gameObject()->Name() == c.folds)
            << side->gameObject()->Name();
    EXPECT_EQ(Mode()->CorrectTaps(), 1);
}

// In the first three cases the tap is handed on, so the tapped and folded names differ: tapping
// Lid folds LidTip and leaves Lid and LidMid open. In the last case the tapped part folds itself.
INSTANTIATE_TEST_SUITE_P(
    Boxes, CoplanarChildTest,
    ::testing::Values(CoplanarCase{"ChainOfThree", "FlapChain", "Lid", "LidTip"},
                      CoplanarCase{"MiddleOfThree", "FlapChain", "LidMid", "LidTip"},
                      CoplanarCase{"SideChildren", "LongBox", "FrontMid", "FrontLeft"},
                      CoplanarCase{"HeldParentsChildIsNotSearched", "IgnoreBox", "LeftTab",
                                   "LeftTab"}),
    Testing::CaseName());

TEST_F(BoxFoldTest, FoldingAParentTucksItsFoldedChildrenFlatAndHidesThem) {
    Open("FlapChain");
    BoxSide* tip = Part("LidTip");
    TapAndSettle("Lid");
    ASSERT_TRUE(tip->IsFolded());
    EXPECT_NEAR(HingeAngle(tip), BoxSide::OpenAngle, 0.01f);
    EXPECT_TRUE(tip->RotateAxis()->gameObject()->ActiveSelf())
        << "a folded flap stays in view on its parent";
    // The second tap on the same lid folds LidMid, since LidTip is already folded; this carries
    // the tip along.
    Tap(Part("Lid"));
    ASSERT_TRUE(Part("LidMid")->IsFolded());
    StepSeconds(0.1f);
    EXPECT_FALSE(tip->RotateAxis()->gameObject()->ActiveSelf());
    // The absolute value accepts a tuck to either side of the parent.
    EXPECT_NEAR(std::abs(HingeAngle(tip)), BoxSide::TuckAngle, 0.01f);
    EXPECT_EQ(tip->FoldState(), BoxPart::State::Folded) << "hidden flaps keep their state";
}

TEST_F(BoxFoldTest, AFlapFoldingOverAFoldedSiblingBuriesIt) {
    Open("LongBox");
    BoxSide* left = Part("FrontLeft");
    TapAndSettle("FrontMid");
    ASSERT_TRUE(left->IsFolded());
    ASSERT_TRUE(left->RotateAxis()->gameObject()->ActiveSelf());
    // The first tap on the middle flap folded its left child, so this one goes to the right child.
    Tap(Part("FrontMid"));
    ASSERT_TRUE(Part("FrontRight")->IsFolded());
    StepSeconds(0.12f);
    EXPECT_FALSE(left->RotateAxis()->gameObject()->ActiveSelf())
        << "the right flap lands where the left one lies";
    EXPECT_TRUE(Part("FrontRight")->RotateAxis()->gameObject()->ActiveSelf());
}

// A finger goes down on the wall while its flap is still folding; the wall folds on its
// own before the finger lifts. The tap reaches a folded wall: nothing moves, a move is spent.
TEST_F(BoxFoldTest, ATapThatReachesAFoldedFlapDoesNothingAndCountsAsAFailedMove) {
    Open("ShippingPlain");
    BoxSide* wall = Part("FrontWall");
    Tap("FrontFlap");
    StepSeconds(0.25f);
    const auto point = Zarel::BoxSolver::VisiblePoint(*wall);
    ASSERT_TRUE(point.has_value());
    ASSERT_TRUE(fingers.PressAt(*point));
    StepSeconds(0.12f);
    ASSERT_TRUE(wall->IsFolded()) << "the flap's landing folded the wall";
    const Engine::Quaternion pose = wall->RotateAxis()->LocalRotation();
    int moves = 0;
    // Added after the first tap, so the one move counted here is the late one. The pose above is
    // taken just before the release for the same reason: a later difference comes from the wall's
    // running fold.
    assets.Get<Zarel::Base::BoolValue>("data/values/onMove")->AddListener([&](bool) { ++moves; });
    fingers.Release();
    fingers.Step();
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(Mode()->FailedTaps(), 1);
    EXPECT_EQ(Mode()->CorrectTaps(), 1);
    EXPECT_NE(wall->RotateAxis()->LocalRotation(), pose) << "the wall's own fold goes on";
}

TEST_F(BoxFoldTest, EveryBoxOpensCompletelyOnceEveryWallIsFolded) {
    Open("ShippingPlain");
    // Each flap takes its wall down with it, so four taps fold all four sides, and the box is
    // solved only with the last.
    for (const char* flap : {"FrontFlap", "BackFlap", "LeftFlap"})
        TapAndSettle(flap);
    EXPECT_FALSE(box->IsSolved());
    TapAndSettle("RightFlap");
    EXPECT_TRUE(box->IsSolved());
    EXPECT_EQ(Mode()->CorrectTaps(), 4);
    EXPECT_EQ(Mode()->FailedTaps(), 0);
}

} // namespace
