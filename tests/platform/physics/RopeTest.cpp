/*
 * Builds ropes from a JSON path and checks their particles, attachments and length changes. A rope
 * is a chain of particles joined by elements, with a particle group at each control point that
 * attachments can pin to a transform. Cursors then change the rest length, and the tests read
 * particle positions and velocities back, with or without stepping frames in between.
 */
#include "platform/physics/Rope.h"

#include "platform/assets/ObjectTree.h"
#include "platform/physics/RopeAttachment.h"
#include "platform/physics/RopeCursor.h"
#include "platform/reflect/Reflect.h"
#include "support/EngineTest.h"

#include <nlohmann/json.hpp>

using namespace Engine;

namespace {

class RopeTest : public Test::EngineTest {
protected:
    // A 4-unit rope laid along x through three control points, under `anchor`.
    Rope* MakeRope(Transform* anchor) {
        // The path is 4 units long and the resolution 0.25, which the particle counts in the tests
        // rely on.
        const Json tree = Json::parse(R"({"name": "Rope", "components": [
            {"type": "Rope", "path": [[-2, 0, 0], [0, 0, 0], [2, 0, 0]], "resolution": 0.25}]})");
        GameObject* go = ObjectTree::Build(tree, runtime.ActiveScene(), anchor, &assets, "test");
        runtime.Activate(go);
        return go->GetComponent<Rope>();
    }
    // Pins every control point of `rope` to `target`, as a rope tied around a box.
    std::vector<RopeAttachment*> Tie(Rope* rope, Transform* target) {
        std::vector<RopeAttachment*> pins;
        // One attachment per group, so the rope is held at its ends and middle while the particles
        // between stay free.
        for (int g = 0; g < rope->GroupCount(); ++g) {
            auto* pin = rope->gameObject()->AddComponent<RopeAttachment>();
            pin->SetTarget(target);
            pin->SetParticleGroup(g);
            pins.push_back(pin);
        }
        return pins;
    }
};

TEST_F(RopeTest, RopeIsLaidAlongItsPathInGroupsAtTheControlPoints) {
    GameObject* box = Make("Box");
    box->transform()->SetPosition(Vector3(0, 1, 0));
    Rope* rope = MakeRope(box->transform());
    EXPECT_EQ(rope->ParticleCount(), 17);
    EXPECT_EQ(rope->ElementCount(), 16);
    EXPECT_FLOAT_EQ(rope->RestLength(), 4);
    ASSERT_EQ(rope->GroupCount(), 3);
    // The middle control point lies 2 units along, and 2 / 0.25 = 8.
    EXPECT_EQ(rope->GroupParticle(1), 8);
    // Particle positions are in world space: the local end (2, 0, 0) plus the box at (0, 1, 0).
    EXPECT_EQ(rope->ParticlePosition(rope->GroupParticle(2)), Vector3(2, 1, 0));
}

TEST_F(RopeTest, AttachedRopeFollowsItsTargetAndFallsWhenReleased) {
    GameObject* box = Make("Box");
    Rope* rope = MakeRope(box->transform());
    const auto pins = Tie(rope, box->transform());
    StepSeconds(0.5f);
    EXPECT_NEAR(rope->ParticlePosition(0).y, 0, 1e-5f);
    // Particle 4 is halfway between the pinned particles 0 and 8.
    EXPECT_LT(rope->ParticlePosition(4).y, 0) << "it sags between the pins";
    box->transform()->SetPosition(Vector3(0, 3, 0));
    Step(2);
    EXPECT_NEAR(glm::length(rope->ParticlePosition(rope->GroupParticle(2)) - Vector3(2, 3, 0)), 0,
                1e-4f);

    // Disabling is enough to let go; the attachments stay on the object.
    for (RopeAttachment* pin : pins)
        pin->SetEnabled(false);
    const int last = rope->GetElement(rope->ElementCount() - 1).second;
    rope->SetParticleVelocity(rope->GetElement(0).first, Vector3(40, 75, 0));
    rope->SetParticleVelocity(last, Vector3(-40, 75, 0));
    EXPECT_EQ(rope->ParticleVelocity(0), Vector3(40, 75, 0));
    Step(2);
    EXPECT_GT(rope->ParticlePosition(0).y, 3.1f) << "flung up";
    StepSeconds(8);
    EXPECT_LT(rope->ParticleVelocity(8).y, 0) << "and then it falls";
}

TEST_F(RopeTest, LengthCursorShortensAndLengthensAtItsPosition) {
    Rope* rope = MakeRope(nullptr);
    auto* cursor = rope->gameObject()->AddComponent<RopeCursor>();
    cursor->SetCursorMu(0.5f);
    // Removes 0.9 units, more than three elements of 0.25, from the middle of the rope.
    cursor->ChangeLength(3.1f);
    EXPECT_NEAR(rope->RestLength(), 3.1f, 1e-5f);
    EXPECT_LT(rope->ParticleCount(), 17) << "used-up elements lose a particle";
    cursor->ChangeLength(5);
    EXPECT_NEAR(rope->RestLength(), 5, 1e-5f);
    // No frame has run since the rope grew, so this checks where new particles are placed, not how
    // the solver pulls them together.
    for (int e = 0; e < rope->ElementCount(); ++e) {
        const Rope::Element el = rope->GetElement(e);
        EXPECT_LE(glm::length(rope->ParticlePosition(el.second) - rope->ParticlePosition(el.first)),
                  2.01f);
    }
    cursor->ChangeLength(-1);
    EXPECT_EQ(rope->RestLength(), 0) << "no negative length";
    EXPECT_EQ(rope->ParticleCount(), 2) << "its two ends stay";
}

TEST_F(RopeTest, ReelingInWithAShrinkingStretchEnds) {
    // The cut rope's reel-in: length and stretch shrink every frame until short enough.
    Rope* rope = MakeRope(nullptr);
    auto* cursor = rope->gameObject()->AddComponent<RopeCursor>();
    rope->SetStretchingScale(0.9f);
    int frames = 0;
    // The product starts at 4 * 0.9 = 3.6. Each frame takes 0.045 off the length and 3% off the
    // scale, so it drops below 2 after 14 frames; the cap of 1000 only stops a rope that refuses
    // to shrink.
    for (; rope->RestLength() * rope->StretchingScale() > 2 && frames < 1000; ++frames) {
        // Flips the direction every frame, so reeling in must work both ways.
        cursor->SetDirection(frames % 2 == 0);
        cursor->ChangeLength(rope->RestLength() - 2.7f * FrameTime);
        rope->SetStretchingScale(rope->StretchingScale() * 0.97f);
        Step();
    }
    EXPECT_LT(frames, 30);
    EXPECT_LT(rope->CurrentLength(), 4.0f);
}

TEST_F(RopeTest, MissingPathIsLoggedAndLeavesAnEmptyRope) {
    GameObject* go = Make("Bare");
    Rope* rope = go->AddComponent<Rope>();
    EXPECT_EQ(rope->ParticleCount(), 0);
    EXPECT_TRUE(log.Contains("rope on Bare needs a path"));
    // With no particles or elements to work on, a length change and the following frames must pass
    // without effect.
    rope->ChangeLength(3, 0.5f, true);
    Step(3);
    // Index 0 is out of range here, and the getter answers with zero.
    EXPECT_EQ(rope->ParticleVelocity(0), Vector3(0));
}

} // namespace
