#include "box/BoxSide.h"
#include "box/BoxSolver.h"
#include "box/IgnorePartsBehaviour.h"
#include "framework/Layers.h"
#include "support/BoxScene.h"
#include "support/CaseName.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace {

using Zarel::BoxPart;
using Zarel::BoxSide;

class BoxHoldTest : public Test::BoxScene {
protected:
    // Lays `mover`'s collider over `flap`, parallel to it: `outward` on its outer side
    // (against its facing), turned by `tilt` degrees about the flap's x, `thickness` thick.
    static void LayOver(BoxSide* mover, BoxSide* flap, float outward, float tilt = 0,
                        float thickness = 0.03f) {
        Engine::Transform* mesh = mover->Collider()->transform();
        const Engine::Transform* under = flap->Collider()->transform();
        mesh->SetPositionAndRotation(under->Position() - outward * under->Forward(),
                                     under->Rotation() * Engine::QuatFromEuler({tilt, 0, 0}));
        const Engine::Vector3 size = mover->Collider()->Size();
        mover->Collider()->SetSize({size.x, size.y, thickness});
    }

    static bool Holds(BoxSide* flap, const BoxPart* part) {
        const auto holding = flap->GetHoldingParts();
        return std::find(holding.begin(), holding.end(), part) != holding.end();
    }

    // The largest outward tilt of each hinge from its closed angle, over `seconds`.
    std::vector<float> PeakWiggles(const std::vector<BoxSide*>& sides, float seconds) {
        std::vector<float> start;
        for (BoxSide* s : sides)
            start.push_back(AngleOf(s->LocalRotationStart()));
        std::vector<float> peaks(sides.size(), 0);
        const auto traces = TraceAngles(sides, seconds);
        for (std::size_t i = 0; i < sides.size(); ++i)
            for (float angle : traces[i])
                peaks[i] = std::max(peaks[i], start[i] - angle);
        return peaks;
    }
};

struct HoldCase {
    const char* name;
    float outward;   // origin distance on the outer side
    float tilt;      // degrees off parallel
    float thickness; // of the lying part's collider
    bool holds;
};

class HoldThresholdTest : public BoxHoldTest, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(HoldThresholdTest, APartHoldsAFlapWhenItLiesOnTheOuterSideFacingTheSameWay) {
    const HoldCase& c = GetParam();
    Open("ShippingPlain");
    BoxSide* flap = Part("LeftFlap");
    BoxSide* other = Part("BackFlap");
    LayOver(other, flap, c.outward, c.tilt, c.thickness);
    EXPECT_EQ(Holds(flap, other), c.holds);
    EXPECT_EQ(flap->CanFold(), !c.holds);
}

// acos(0.98) is 11.48 degrees; the origin rule is local z below -0.01.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, HoldThresholdTest,
    ::testing::Values(HoldCase{"OneLayerOut", 0.05f, 0, 0.03f, true},
                      HoldCase{"TiltedWithinTheLimit", 0.05f, 11.3f, 0.03f, true},
                      HoldCase{"TiltedPastTheLimit", 0.05f, 11.6f, 0.03f, false},
                      HoldCase{"OriginJustOutside", 0.011f, 0, 0.1f, true},
                      HoldCase{"OriginAtTheLimit", 0.009f, 0, 0.1f, false},
                      HoldCase{"OriginInside", -0.02f, 0, 0.1f, false},
                      HoldCase{"TwoLayersOut", 0.1f, 0, 0.03f, false}),
    Testing::CaseName());

TEST_F(BoxHoldTest, AFlapsParentNeverHoldsItEvenLyingOnIt) {
    Open("ShippingPlain");
    BoxSide* flap = Part("FrontFlap");
    BoxSide* wall = Part("FrontWall");
    LayOver(wall, flap, 0.05f);
    EXPECT_FALSE(Holds(flap, wall));
    EXPECT_TRUE(flap->CanFold());
    LayOver(Part("BackFlap"), flap, 0.05f);
    EXPECT_TRUE(Holds(flap, Part("BackFlap"))) << "the same place held by any other flap holds";
}

TEST_F(BoxHoldTest, AFlapsParentNeverGluesItEvenWithGlue) {
    // The shipping box again, with glue authored on the front wall.
    Engine::Json fab = *assets.Raw("prefabs/boxes/ShippingPlain");
    for (auto& wall : fab["children"][0]["children"])
        if (wall["name"] == "FrontWall") wall["components"][0]["glue"] = true;
    assets.AddRaw("prefabs/boxes/GluedWall", fab);
    Open("GluedWall");
    BoxSide* flap = Part("FrontFlap");
    BoxSide* wall = Part("FrontWall");
    ASSERT_TRUE(wall->HasGlue());
    LayOver(wall, flap, 0.03f);
    EXPECT_TRUE(flap->GetGlueParts().empty());
    EXPECT_FALSE(flap->HasGluedChild());
    EXPECT_TRUE(flap->CanFold());
    LayOver(wall, Part("BackFlap"), 0.03f);
    EXPECT_EQ(Part("BackFlap")->GetNrOfGlueParts(), 1) << "it glues a flap that is not its child";
}

TEST_F(BoxHoldTest, TwoHoldersWiggleWithPowerOneAndTheTappedFlapWithHalf) {
    Open("ShippingLayered");
    BoxSide* held = Part("LeftFlap");
    BoxSide* front = Part("FrontFlap");
    BoxSide* back = Part("BackFlap");
    ASSERT_EQ(held->GetNrOfHoldingSides(), 2);
    Tap(held);
    EXPECT_FALSE(held->IsFolded());
    EXPECT_EQ(Count("FoldFailHold"), 1);
    EXPECT_EQ(Count(Engine::HapticPreset::LightImpact), 1);
    EXPECT_EQ(Mode()->FailedTaps(), 1);
    const std::vector<float> peaks = PeakWiggles({front, back, held}, 0.4f);
    EXPECT_GT(peaks[0], 8.0f) << "the wiggle of power 1 lifts by the curve's peak";
    EXPECT_FLOAT_EQ(peaks[0], peaks[1]);
    EXPECT_NEAR(peaks[2], peaks[0] * 0.5f, 1e-3f);
    for (BoxSide* s : {front, back, held})
        EXPECT_NEAR(HingeAngle(s), 90, 1e-3f) << "every wiggle returns";
}

// A second wiggle started on top of a running one would take the tilted pose as its
// rest and leave the flap standing crooked.
TEST_F(BoxHoldTest, AWiggleIsRefusedWhileTheLastOneRunsSoTheFlapReturnsToRest) {
    Open("ShippingLayered");
    BoxSide* held = Part("LeftFlap");
    BoxSide* holder = Part("FrontFlap");
    Tap(held);
    StepSeconds(0.05f);
    Tap(held);
    EXPECT_EQ(Count("FoldFailHold"), 2) << "the refusal is still heard";
    const auto traces = TraceAngles({holder, held}, 0.4f);
    EXPECT_GT(90 - *std::min_element(traces[0].begin(), traces[0].end()), 1.0f)
        << "the first wiggle runs on";
    EXPECT_NEAR(traces[0].back(), 90, 1e-3f);
    EXPECT_NEAR(traces[1].back(), 90, 1e-3f);
}

// A folded flap still lies flat for the first moments of its fold and so still holds
// what it covers; a refused tap there must not start a wiggle that fights the fold.
TEST_F(BoxHoldTest, AFoldingFlapDoesNotWiggle) {
    const Engine::AnimationCurve slowStart{{0, 0}, {0.25f, 0}, {0.6f, 1}};
    Variables().boxSideVars.foldEase = slowStart;
    Variables().boxSideVars.autoFoldEase = slowStart;
    Open("ShippingLayered");
    BoxSide* front = Part("FrontFlap");
    Tap(front);
    ASSERT_TRUE(front->IsFolded());
    Tap("LeftFlap");
    ASSERT_EQ(Part("LeftFlap")->GetNrOfHoldingSides(), 2) << "the folding flap still lies on it";
    const auto traces = TraceAngles({front, Part("BackFlap")}, 0.1f);
    for (float angle : traces[0])
        EXPECT_NEAR(angle, 90, 1e-3f);
    EXPECT_LT(*std::min_element(traces[1].begin(), traces[1].end()), 89.0f)
        << "the other holder wiggles";
}

struct BlinkCase {
    const char* name;
    bool wrongBlink;
    int blinks;
};

class WrongBlinkTest : public BoxHoldTest, public ::testing::WithParamInterface<BlinkCase> {};

// The held flap and its coplanar child make one face: both blink, and only when the
// remote switch says so.
TEST_P(WrongBlinkTest, ARefusedFlapBlinksItsWholeFaceWhenTheSwitchIsOn) {
    sdk.remoteVariables.SetOverride("B_WRONG_BLINK", GetParam().wrongBlink);
    Open("IgnoreBox");
    Tap("LeftFlap");
    ASSERT_FALSE(Part("LeftFlap")->IsFolded());
    int blinks = 0;
    for (BoxSide* side : box->GetComponentsInChildren<BoxSide>())
        blinks += side->GetComponent<Engine::FeedbackPlayer>()->PlayCount();
    EXPECT_EQ(blinks, GetParam().blinks);
    EXPECT_EQ(Part("LeftTab")->GetComponent<Engine::FeedbackPlayer>()->PlayCount(),
              GetParam().blinks / 2);
}

INSTANTIATE_TEST_SUITE_P(Switch, WrongBlinkTest,
                         ::testing::Values(BlinkCase{"On", true, 2}, BlinkCase{"Off", false, 0}),
                         Testing::CaseName());

TEST_F(BoxHoldTest, IgnoringIsMutual) {
    Open("IgnoreBox");
    const auto* tabIgnores = Part("LeftTab")->GetComponent<Zarel::IgnorePartsBehaviour>();
    const auto* flapIgnores = Part("FrontFlap")->GetComponent<Zarel::IgnorePartsBehaviour>();
    ASSERT_NE(tabIgnores, nullptr);
    ASSERT_NE(flapIgnores, nullptr) << "the ignored part learns to ignore back";
    EXPECT_TRUE(tabIgnores->IgnoresPart(Part("FrontFlap")));
    EXPECT_TRUE(flapIgnores->IgnoresPart(Part("LeftTab")));
    EXPECT_EQ(flapIgnores->PartsToIgnore().size(), 1u);
    BoxSide* held = Part("LeftFlap");
    EXPECT_EQ(held->GetNrOfHoldingSides(), 1);
    EXPECT_EQ(held->GetNrOfNotIgnoredHoldingSides(Part("LeftTab")), 0);
    EXPECT_EQ(held->GetNrOfNotIgnoredHoldingSides(Part("RightTab")), 1);
}

struct ValidFoldCase {
    const char* name;
    bool onlyValidFolds;
    const char* tapped;
    bool folds;
};

class OnlyValidFoldsTest : public BoxHoldTest,
                           public ::testing::WithParamInterface<ValidFoldCase> {};

// Both tabs are free, and both their parents are held down by an outer flap; only the
// left tab ignores the flap holding its parent.
TEST_P(OnlyValidFoldsTest, AFlapWhoseParentIsHeldFoldsOnlyWhenTheSwitchIsOffOrItIgnoresTheHolder) {
    const ValidFoldCase& c = GetParam();
    Variables().gameplay.onlyValidFolds = c.onlyValidFolds;
    Open("IgnoreBox");
    BoxSide* tab = Part(c.tapped);
    ASSERT_TRUE(tab->CanFold());
    ASSERT_TRUE(tab->Parent()->HasHoldingSides());
    Tap(tab);
    EXPECT_EQ(tab->IsFolded(), c.folds);
    EXPECT_EQ(Mode()->CorrectTaps(), c.folds ? 1 : 0);
    EXPECT_EQ(Count("FoldFailFlip"), c.folds ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, OnlyValidFoldsTest,
                         ::testing::Values(ValidFoldCase{"OffFolds", false, "RightTab", true},
                                           ValidFoldCase{"OnFlipsBack", true, "RightTab", false},
                                           ValidFoldCase{"OnButIgnoredFolds", true, "LeftTab",
                                                         true}),
                         Testing::CaseName());

TEST_F(BoxHoldTest, AnInvalidFoldFlipsOutTo135DegreesAndReturns) {
    Variables().gameplay.onlyValidFolds = true;
    Open("IgnoreBox");
    BoxSide* tab = Part("RightTab");
    Tap(tab);
    const auto trace = TraceAngles({tab}, 0.6f).front();
    EXPECT_NEAR(*std::min_element(trace.begin(), trace.end()), BoxSide::FailAngle, 2.0f);
    EXPECT_NEAR(trace.back(), 0, 1e-3f);
    EXPECT_FALSE(tab->IsFolded());
    EXPECT_EQ(Count(Engine::HapticPreset::LightImpact), 1);
    Tap(tab);
    EXPECT_EQ(Count("FoldFailFlip"), 2) << "a second try after the flip flips again";
}

// A flap's probe found once is read again only while nothing it rests on changed: each
// change between two questions that takes the holder off the flap reaches the second
// answer at once, in the same frame.
struct StaleCase {
    const char* name;
    void (*takeAway)(BoxSide* holder);
};

class StaleProbeTest : public BoxHoldTest, public ::testing::WithParamInterface<StaleCase> {};

TEST_P(StaleProbeTest, AHolderTakenAwayFreesTheFlapAtTheNextQuestion) {
    Open("ShippingPlain");
    BoxSide* flap = Part("LeftFlap");
    BoxSide* holder = Part("BackFlap");
    LayOver(holder, flap, 0.05f);
    ASSERT_TRUE(flap->IsHeldOrGlued());
    ASSERT_TRUE(Holds(flap, holder));
    GetParam().takeAway(holder);
    EXPECT_FALSE(flap->IsHeldOrGlued());
    EXPECT_FALSE(Holds(flap, holder));
    EXPECT_TRUE(flap->CanFold());
}

INSTANTIATE_TEST_SUITE_P(
    Changes, StaleProbeTest,
    ::testing::Values(
        StaleCase{"Moved",
                  [](BoxSide* h) {
                      Engine::Transform* mesh = h->Collider()->transform();
                      mesh->SetPosition(mesh->Position() + Engine::Vector3(0, 5, 0));
                  }},
        StaleCase{"ShapeMoved",
                  [](BoxSide* h) { h->Collider()->SetCenter(Engine::Vector3(0, 0, 5)); }},
        StaleCase{"ColliderOff", [](BoxSide* h) { h->Collider()->SetEnabled(false); }},
        StaleCase{"OtherLayer",
                  [](BoxSide* h) {
                      h->Collider()->gameObject()->SetLayer(Zarel::Base::Layers::BoxSideOff);
                  }}),
    Testing::CaseName());

// The holder folds away through a tap after the held flap was asked about: once the fold
// has carried it off, it no longer holds the flap.
TEST_F(BoxHoldTest, AFlapHeldByAFoldingFlapIsFreeOfItOnceTheFoldLeavesIt) {
    Open("ShippingLayered");
    BoxSide* held = nullptr;
    BoxSide* holder = nullptr;
    for (BoxSide* side : box->GetComponentsInChildren<BoxSide>()) {
        for (BoxPart* part : side->GetHoldingParts()) {
            auto* flap = dynamic_cast<BoxSide*>(part);
            if (flap && flap->TapWouldFoldItself()) holder = flap;
        }
        if (holder) {
            held = side;
            break;
        }
    }
    ASSERT_NE(holder, nullptr) << "no flap held by a flap that a tap folds";
    ASSERT_TRUE(held->IsHeldOrGlued());
    Tap(holder);
    ASSERT_TRUE(holder->IsFolded());
    Zarel::BoxSolver(*box, fingers).WaitUntilSettled();
    EXPECT_FALSE(Holds(held, holder));
}

class OneProbeTest : public BoxHoldTest, public ::testing::WithParamInterface<const char*> {};

// The shortcuts the fold rules and the tap hint take must agree with the questions they
// stand for: the single probe for "held or glued" on every flap, and "would a tap fold
// this part itself" on every part, at every step of opening boxes of tape, stickers,
// ignoring flaps and chains.
TEST_P(OneProbeTest, TheShortcutsAgreeWithTheQuestionsTheyStandForThroughAWholeOpening) {
    Open(GetParam());
    Zarel::BoxSolver solver(*box, fingers);
    int checked = 0;
    for (int tap = 0; tap < 40; ++tap) {
        for (BoxSide* side : box->GetComponentsInChildren<BoxSide>()) {
            const bool either = side->HasHoldingSides() || side->HasGlueParts();
            EXPECT_EQ(side->IsHeldOrGlued(), either)
                << side->gameObject()->Name() << " after " << tap << " taps";
            checked += either;
        }
        for (BoxPart* part : box->GetComponentsInChildren<BoxPart>())
            EXPECT_EQ(part->TapWouldFoldItself(), part->CanFold() && part->TapWouldSucceed())
                << part->gameObject()->Name() << " after " << tap << " taps";
        const auto next = solver.NextTap();
        if (!next) break;
        ASSERT_TRUE(fingers.TapAt(next->point));
        solver.WaitUntilSettled();
    }
    EXPECT_GT(checked, 0) << "the box never held or glued a flap";
}

INSTANTIATE_TEST_SUITE_P(Boxes, OneProbeTest,
                         ::testing::Values("ShippingLayered", "TapeBox", "StickerSeal", "IgnoreBox",
                                           "FlapChain", "StackedTape"));

} // namespace
