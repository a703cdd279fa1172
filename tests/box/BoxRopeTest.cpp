/*
 * Cuts the rope on the box RopeMedium by tapping it and checks both halves of the result. The glue
 * on flaps and walls ends within the tap itself, while the physics rope is flung up, reeled in and
 * destroyed over later frames. The fixture opens the box before each test, so each one starts from
 * an uncut rope and steps time by hand.
 */
#include "box/BoxPartRope.h"
#include "platform/physics/Rope.h"
#include "platform/physics/RopeAttachment.h"
#include "support/BoxScene.h"

#include <algorithm>

namespace {

using Zarel::BoxPartRope;

class BoxRopeTest : public Test::BoxScene {
protected:
    void SetUp() override { Open("RopeMedium"); }
    BoxPartRope* Rope() { return Part<BoxPartRope>("Rope"); }
    bool GluedByRope(const std::string& flap) {
        const auto glue = Part(flap)->GetGlueParts();
        return std::find(glue.begin(), glue.end(), Rope()) != glue.end();
    }
};

TEST_F(BoxRopeTest, ACutFreesWhatTheRopeHeldAtOnceAndNothingElse) {
    for (const char* flap : {"FrontFlap", "BackFlap", "FrontWall", "BackWall"})
        EXPECT_TRUE(GluedByRope(flap)) << flap;
    EXPECT_FALSE(GluedByRope("LeftFlap"));
    EXPECT_FALSE(Part("FrontFlap")->CanFold());
    // Kept as a before value because the claim is that the cut changes nothing here, whichever way
    // the flap stood.
    const bool leftBefore = Part("LeftFlap")->CanFold();

    Tap(Rope());
    EXPECT_EQ(Rope()->FoldState(), Zarel::BoxPart::State::Folded);
    EXPECT_EQ(Mode()->CorrectTaps(), 1);
    EXPECT_EQ(Count("RopeCut"), 1);
    for (const char* flap : {"FrontFlap", "BackFlap", "FrontWall", "BackWall"})
        EXPECT_FALSE(GluedByRope(flap)) << flap;
    EXPECT_TRUE(Part("FrontFlap")->CanFold());
    EXPECT_EQ(Part("LeftFlap")->CanFold(), leftBefore) << "still under the outer flaps";
}

TEST_F(BoxRopeTest, TheCutRopeLetsGoFlingsItsEndsUpAndIsReeledInUntilItVanishes) {
    // This pointer is good only until the reel-in destroys the rope, so the closing checks ask
    // TheRope() again.
    Engine::Rope* rope = Rope()->TheRope();
    ASSERT_NE(rope, nullptr);
    const float restBefore = rope->RestLength();
    const Engine::Vector3 firstEnd = rope->ParticlePosition(0);
    Tap(Rope());
    EXPECT_FALSE(Rope()->transform()->Find("Knot")->gameObject()->ActiveSelf());
    for (const auto* pin : rope->gameObject()->GetComponents<Engine::RopeAttachment>())
        EXPECT_FALSE(pin->Enabled());
    EXPECT_FLOAT_EQ(rope->StretchingScale(), BoxPartRope::CutStretch);
    Step(3);
    EXPECT_GT(rope->ParticlePosition(0).y, firstEnd.y) << "the ends fly up";
    StepSeconds(BoxPartRope::ReelDelay);
    EXPECT_LT(rope->RestLength(), restBefore);
    StepSeconds(2);
    EXPECT_EQ(Rope()->TheRope(), nullptr) << "the reel-in ends by destroying the rope";
    EXPECT_NE(Part<BoxPartRope>("Rope"), nullptr) << "the rope part stays with the box";
}

TEST_F(BoxRopeTest, ARopeShortEnoughAtTheEndOfTheWaitIsDestroyedOnTheNextFrame) {
    Engine::Rope* rope = Rope()->TheRope();
    Tap(Rope());
    // Set after the tap, because the cut sets a stretching scale of its own. A rest length of 3.8
    // would give 1.9 / 3.8 = 0.5.
    rope->SetStretchingScale(1.9f / rope->RestLength());
    // Stops 0.05 s short of the delay to show that even a short rope waits it out.
    StepSeconds(BoxPartRope::ReelDelay - 0.05f);
    ASSERT_NE(Rope()->TheRope(), nullptr);
    StepSeconds(0.05f);
    Step(2);
    EXPECT_EQ(Rope()->TheRope(), nullptr);
}

} // namespace
