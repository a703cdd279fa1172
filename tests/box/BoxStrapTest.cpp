/*
 * Checks a strap whose buckle opens it and whose band refuses taps. Each test opens its own box
 * through OpenBox, which keeps the strap's pointer for the rest of the test. A tap on the buckle
 * ends the glue at once, provided no other part lies on the strap. The opened strap then falls as
 * a free body, and its first collision starts the wait before it shrinks.
 */
#include "box/BoxPartStrap.h"
#include "box/MultiCollider.h"
#include "framework/Layers.h"
#include "platform/physics/Rigidbody.h"
#include "support/BoxScene.h"

#include <algorithm>

namespace {

using Zarel::BoxPartStrap;

class BoxStrapTest : public Test::BoxScene {
protected:
    void OpenBox(const std::string& name) {
        Open(name);
        strap = Part<BoxPartStrap>("Strap");
        ASSERT_NE(strap, nullptr);
    }
    // Found while on the box: once open it belongs to the level's removed parts.
    BoxPartStrap* Strap() { return strap; }

    // Asks the flap, not the strap, so the tests see the same glue list that decides whether the
    // flap may move.
    bool GluedByStrap(const std::string& flap) {
        const auto glue = Part(flap)->GetGlueParts();
        return std::find(glue.begin(), glue.end(), Strap()) != glue.end();
    }

    // A tap on the middle of the band across the top, away from the buckle.
    void TapBand() {
        const Engine::BoxCollider* top = Strap()->TouchGroup()->Colliders().front();
        // Half the depth is taken off the centre to reach the collider's low z face: a centre z of
        // 0 and a depth of 0.02 give z -0.01. The point is in the collider's own space and has to
        // be transformed before the finger can use it.
        const Engine::Vector3 local = top->Center() - Engine::Vector3(0, 0, top->Size().z / 2);
        ASSERT_TRUE(fingers.TapAt(top->transform()->TransformPoint(local)));
    }

    BoxPartStrap* strap = nullptr;
};

TEST_F(BoxStrapTest, TheStrapGluesTheFlapsItCrossesUntilItsBuckleIsTapped) {
    OpenBox("StrapSmall");
    for (const char* flap : {"FrontFlap", "BackFlap", "FrontWall"})
        EXPECT_TRUE(GluedByStrap(flap)) << flap;
    EXPECT_FALSE(GluedByStrap("LeftFlap")) << "it does not cross the side flaps";
    Tap("FrontFlap");
    EXPECT_FALSE(Part("FrontFlap")->IsFolded());
    EXPECT_TRUE(box->IsShaking());

    // Gives the shake from the refused tap time to end before the buckle is tapped.
    StepSeconds(0.5f);
    // Read after the refused flap tap, so that only a failure of the buckle tap could change it.
    int failedBefore = Mode()->FailedTaps();
    Tap(Strap());
    EXPECT_EQ(Strap()->FoldState(), Zarel::BoxPart::State::Folded);
    EXPECT_EQ(Mode()->FailedTaps(), failedBefore);
    EXPECT_EQ(Count("StrapOpen"), 1);
    for (const char* flap : {"FrontFlap", "BackFlap", "FrontWall"})
        EXPECT_FALSE(GluedByStrap(flap)) << flap << " is free at once";
    EXPECT_TRUE(Part("FrontFlap")->CanFold());
}

TEST_F(BoxStrapTest, ATapOnTheBandShakesTheBoxAndCountsAFailedMoveEvenWhenNothingHoldsIt) {
    OpenBox("StrapSmall");
    // Shows that the strap is free to open, so the refusal below comes from where the finger lands
    // and not from a part on top.
    ASSERT_TRUE(Strap()->CanFold());
    TapBand();
    EXPECT_EQ(Strap()->FoldState(), Zarel::BoxPart::State::Standard);
    EXPECT_TRUE(box->IsShaking());
    EXPECT_EQ(Mode()->FailedTaps(), 1);
    EXPECT_EQ(Count("StyroFail"), 1);
}

TEST_F(BoxStrapTest, TheBuckleShakesWhileAFlapLiesOnTheStrapAndOpensOnceItIsGone) {
    OpenBox("StrapInsert");
    const std::vector<Zarel::BoxPart*> holding = Strap()->GetHoldingParts();
    ASSERT_EQ(holding.size(), 1u);
    EXPECT_EQ(holding.front()->gameObject()->Name(), "Insert");
    Tap(Strap());
    EXPECT_EQ(Strap()->FoldState(), Zarel::BoxPart::State::Standard);
    EXPECT_TRUE(box->IsShaking());
    EXPECT_EQ(Mode()->FailedTaps(), 1);

    // The shake has to run out first, then the insert has to be gone before the same tap on the
    // buckle can succeed.
    StepSeconds(0.5f);
    TapAndSettle("Insert");
    EXPECT_FALSE(Strap()->HasHoldingSides());
    Tap(Strap());
    EXPECT_EQ(Strap()->FoldState(), Zarel::BoxPart::State::Folded);
}

TEST_F(BoxStrapTest, AnOpenedStrapSpringsOffLandsAndShrinksAwayAfterItsFirstCollision) {
    OpenBox("StrapSmall");
    Tap(Strap());
    ASSERT_NE(strap->Body(), nullptr);
    EXPECT_FALSE(strap->Body()->IsKinematic());
    EXPECT_EQ(strap->gameObject()->Layer(), Zarel::Base::Layers::BoxSideOff);
    EXPECT_TRUE(strap->Shape()->ActiveInHierarchy());
    // The search starts at the parent and goes up, so a null result means that no box is left
    // above the strap.
    EXPECT_EQ(strap->transform()->Parent()->GetComponentInParent<Zarel::Box>(), nullptr)
        << "the level holds it among the removed parts";
    int frames = 0;
    // The limit of 600 frames makes a strap that never lands fail at the assertion below instead
    // of looping for ever.
    for (; frames < 600 && !strap->HasCollidedWithFloor(); ++frames)
        Step();
    ASSERT_TRUE(strap->HasCollidedWithFloor());
    const Engine::Vector3 landed = strap->transform()->LocalScale();
    // The delay runs from the collision, not from the tap, so the time the strap spent falling
    // does not count.
    StepSeconds(BoxPartStrap::ShrinkDelay - 0.1f);
    EXPECT_EQ(strap->transform()->LocalScale(), landed) << "it lies still for 2.3 s";
    // The 0.1 s completes the delay, then comes the shrink itself, and 0.05 s is a margin for
    // whole frames. The expected size is relative to the landed scale, so the strap need not start
    // at scale 1.
    StepSeconds(0.1f + BoxPartStrap::ShrinkSeconds + 0.05f);
    EXPECT_NEAR(strap->transform()->LocalScale().x, landed.x * BoxPartStrap::ShrunkScale, 1e-4f);
}

} // namespace
