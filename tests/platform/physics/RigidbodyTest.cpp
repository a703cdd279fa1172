/*
 * Drops, pushes and rearranges rigid bodies, then checks where they end up and what they report.
 * The shared fixture lays a floor before each test, and the tests place cubes or colliders, run
 * frames with Step or StepSeconds, and read the transform or velocity. Frames last 1/60 s while
 * physics advances in fixed steps of 0.02 s, so the frame count decides how many physics steps a
 * check sees. A parameterised suite on the same fixture alters the floor beneath a resting cube.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/physics/Physics.h"
#include "support/CaseName.h"
#include "support/EngineTest.h"
#include "support/PhysicsObjects.h"

using namespace Engine;

namespace {

class RigidbodyTest : public Test::EngineTest {
protected:
    // The box is 1 high and centred at y = -0.5, so its top is at y = 0 and a default cube rests
    // with its centre at 0.25. Resting heights in the tests depend on this.
    RigidbodyTest() { floor = ::Test::MakeBox("Floor", Vector3(0, -0.5f, 0), Vector3(20, 1, 20)); }

    // A dynamic cube of edge `size` resting its centre at `position`.
    Rigidbody* MakeCube(const Vector3& position, float size = 0.5f) {
        auto* box = ::Test::MakeBox("Cube", position, Vector3(size));
        return box->gameObject()->AddComponent<Rigidbody>();
    }

    BoxCollider* floor = nullptr;
};

TEST_F(RigidbodyTest, FallingBodyComesToRestOnTheFloorAndSleeps) {
    Rigidbody* body = MakeCube(Vector3(0, 2, 0));
    Step(2); // the first 0.02 s step falls in the second frame
    EXPECT_LT(body->transform()->Position().y, 2.0f) << "gravity pulls it down from the first step";
    EXPECT_FALSE(body->IsSleeping());
    StepSeconds(4);
    EXPECT_NEAR(body->transform()->Position().y, 0.25f, 0.02f);
    EXPECT_TRUE(body->IsSleeping());
    body->WakeUp();
    EXPECT_FALSE(body->IsSleeping());
}

// The step leaves the bounds of static colliders alone; moving one must still move them.
TEST_F(RigidbodyTest, StaticColliderMovedUnderAFallingBodyCatchesItWhereItNowStands) {
    // The ledge's top is at 1 + 0.1 = 1.1, so a cube of half height 0.25 rests on it at 1.35; on
    // the floor it would rest at 0.25.
    BoxCollider* ledge = ::Test::MakeBox("Ledge", Vector3(-3, 1, 0), Vector3(1, 0.2f, 1));
    Rigidbody* body = MakeCube(Vector3(3, 3, 0));
    // Lets physics run with the ledge still at x = -3, so the later move has to replace bounds
    // already in use.
    Step(5);
    ledge->transform()->SetPosition(Vector3(3, 1, 0));
    StepSeconds(3);
    EXPECT_NEAR(body->transform()->Position().y, 1.35f, 0.02f) << "on the ledge, not the floor";
}

TEST_F(RigidbodyTest, VelocityChangeAtAPointSpinsTheBody) {
    // Without gravity the cube stays clear of the floor during the second of stepping, so no
    // contact disturbs the spin.
    Physics::SetGravity(Vector3(0));
    Rigidbody* body = MakeCube(Vector3(0, 5, 0));
    const Vector3 center = body->WorldCenterOfMass();
    EXPECT_NEAR(glm::length(center - Vector3(0, 5, 0)), 0, 1e-6f);
    body->AddForceAtPosition(Vector3(0, 0, 2), center + Vector3(0.25f, 0, 0),
                             ForceMode::VelocityChange);
    EXPECT_NEAR(glm::length(body->Velocity() - Vector3(0, 0, 2)), 0, 1e-5f);
    // (0.25, 0, 0) x (0, 0, 2): half a radian per second about -y, whatever the inertia.
    EXPECT_NEAR(glm::length(body->AngularVelocity() - Vector3(0, -0.5f, 0)), 0, 1e-5f);
    const Quaternion before = body->transform()->Rotation();
    StepSeconds(1);
    // At 0.5 rad/s a second turns the body about 28.6 degrees; the limit of 20 leaves some slack.
    EXPECT_GT(Angle(before, body->transform()->Rotation()), 20.0f);

    Rigidbody* still = MakeCube(Vector3(3, 5, 0));
    still->AddForceAtPosition(Vector3(0, 0, 2), still->WorldCenterOfMass(),
                              ForceMode::VelocityChange);
    EXPECT_EQ(still->AngularVelocity(), Vector3(0)) << "through the centre of mass it only moves";
}

TEST_F(RigidbodyTest, CentreOfMassIsTheVolumeWeightedCentreOfItsColliders) {
    GameObject* go = Make("Dumbbell");
    go->transform()->SetPosition(Vector3(0, 5, 0));
    auto* small = go->AddComponent<BoxCollider>();
    small->SetSize(Vector3(1));
    GameObject* weight = Make("Weight", go->transform());
    weight->transform()->SetLocalPosition(Vector3(3, 0, 0));
    weight->AddComponent<BoxCollider>()->SetSize(Vector3(1, 1, 3)); // three times the volume
    auto* body = go->AddComponent<Rigidbody>();
    // Volumes 1 at x = 0 and 3 at x = 3 give (1 * 0 + 3 * 3) / 4 = 2.25. The child's collider
    // counts because the body sits on its parent.
    EXPECT_NEAR(glm::length(body->CenterOfMass() - Vector3(2.25f, 0, 0)), 0, 1e-5f);
    body->SetCenterOfMass(Vector3(0));
    EXPECT_EQ(body->CenterOfMass(), Vector3(0));
    // Drops the value set by hand and derives the centre from the colliders again.
    body->ResetCenterOfMass();
    EXPECT_NEAR(body->CenterOfMass().x, 2.25f, 1e-5f);
    EXPECT_NEAR(body->WorldCenterOfMass().x, 2.25f, 1e-5f);
}

TEST_F(RigidbodyTest, CollisionEnterIsRaisedOnceWhenTheBodyLands) {
    Rigidbody* body = MakeCube(Vector3(0, 1, 0));
    int enters = 0;
    Collision first;
    body->onCollisionEnter.AddListener([&](const Collision& c) {
        // Keeps the first contact for the checks below, while later ones still raise the count and
        // would fail the test.
        if (enters++ == 0) first = c;
    });
    StepSeconds(2);
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(first.collider, floor);
    // The floor has a collider but no body, so listeners must expect null here.
    EXPECT_EQ(first.rigidbody, nullptr);
    EXPECT_GT(first.normal.y, 0.9f) << "pointing at the landing body";
    EXPECT_LT(first.relativeVelocity.y, -1.0f);
}

TEST_F(RigidbodyTest, KinematicBodyFollowsItsTransformAndBecomesDynamicOnRequest) {
    Rigidbody* body = MakeCube(Vector3(0, 3, 0));
    body->SetIsKinematic(true);
    StepSeconds(0.5f);
    EXPECT_EQ(body->transform()->Position(), Vector3(0, 3, 0));
    body->transform()->SetPosition(Vector3(1, 4, 0));
    // One frame is enough to show that the simulation does not write the old pose back over the
    // new one.
    Step();
    EXPECT_EQ(body->transform()->Position(), Vector3(1, 4, 0));
    EXPECT_FALSE(body->IsSleeping());
    body->SetIsKinematic(false);
    body->WakeUp();
    StepSeconds(0.5f);
    // The fall starts from y = 4, where the transform was put, so this asks for a drop of more
    // than half a unit.
    EXPECT_LT(body->transform()->Position().y, 3.5f);
}

TEST_F(RigidbodyTest, MovingADynamicBodysTransformTeleportsIt) {
    Rigidbody* body = MakeCube(Vector3(0, 3, 0));
    Step(10);
    body->transform()->SetPosition(Vector3(5, 10, 0));
    Step();
    // The new position must win over the simulated one near x = 0. The height limit allows only
    // the small fall of a single frame.
    EXPECT_NEAR(body->transform()->Position().x, 5, 1e-4f);
    EXPECT_GT(body->transform()->Position().y, 9.9f);
}

TEST_F(RigidbodyTest, RigidBodyAddedToAStandingColliderTakesItOver) {
    auto* insert = ::Test::MakeBox("Insert", Vector3(0, 2, 0), Vector3(1, 0.01f, 1));
    // The box has no body yet, so it must hang exactly at y = 2 while physics runs.
    StepSeconds(0.2f);
    EXPECT_EQ(insert->transform()->Position().y, 2.0f);
    auto* body = insert->gameObject()->AddComponent<Rigidbody>();
    body->ResetCenterOfMass();
    body->AddForceAtPosition(Vector3(0, 0, 15), body->WorldCenterOfMass() + Vector3(0.4f, 0, 0),
                             ForceMode::VelocityChange);
    StepSeconds(0.2f);
    // 15 units/s for 0.2 s is about 3 units; a box still treated as static would have stayed at z
    // = 0.
    EXPECT_GT(insert->transform()->Position().z, 2.0f);
    EXPECT_EQ(insert->AttachedRigidbody(), body);
}

TEST_F(RigidbodyTest, DragSlowsTheBodyEveryStep) {
    Physics::SetGravity(Vector3(0));
    Rigidbody* body = MakeCube(Vector3(0, 5, 0));
    body->SetDrag(5);
    body->SetVelocity(Vector3(10, 0, 0));
    Step(3); // 1/60 s frames: the first fixed step waits for 0.02 s
    // Three frames make 0.05 s, which holds two fixed steps. Each divides the speed by 1 + 5 *
    // 0.02 = 1.1, so 10 becomes about 8.26.
    EXPECT_NEAR(body->Velocity().x, 10 / (1 + 5 * 0.02f) / (1 + 5 * 0.02f), 1e-3f);
}

TEST_F(RigidbodyTest, IgnoredLayerPairsPassThroughEachOther) {
    constexpr int Ghost = 12;
    Physics::IgnoreLayerCollision(0, Ghost);
    Rigidbody* body = MakeCube(Vector3(0, 1, 0));
    // The layer changes after the body and collider exist, so the pair filter has to see the new
    // value.
    body->gameObject()->SetLayer(Ghost);
    StepSeconds(1);
    // The floor's underside is at y = -1, so a centre below that has gone right through.
    EXPECT_LT(body->transform()->Position().y, -1.0f);
}

TEST_F(RigidbodyTest, DestroyingBodiesAndCollidersMidFlightIsSafe) {
    Rigidbody* a = MakeCube(Vector3(0, 1, 0));
    Rigidbody* b = MakeCube(Vector3(0, 2, 0));
    Step(5);
    runtime.Destroy(a->gameObject());
    runtime.Destroy(b->GetComponent<BoxCollider>());
    Step(5);
    // Read the owner while the body still exists; b must not be used once it is destroyed.
    GameObject* bObject = b->gameObject();
    runtime.Destroy(b);
    StepSeconds(1);
    EXPECT_EQ(bObject->GetComponent<Rigidbody>(), nullptr);
    EXPECT_EQ(bObject->GetComponent<BoxCollider>(), nullptr);
    EXPECT_FALSE(Physics::CheckBox(Vector3(0, 1, 0), Vector3(0.1f)));
}

// A floor without a rigid body stands still for many steps, then changes: the body
// resting on it must follow every kind of change, however long the floor stood.
struct FloorChange {
    const char* name;
    // A plain function pointer, so the lambdas in the cases cannot capture; they reach the parent
    // through the floor itself.
    void (*apply)(BoxCollider& floor);
    float restingHeight; // of the cube's centre after the change
};

class StaticChangeTest : public RigidbodyTest, public ::testing::WithParamInterface<FloorChange> {};

TEST_P(StaticChangeTest, ABodyRestingOnAStillFloorFollowsTheFloorWhenItChanges) {
    GameObject* ground = Make("Ground");
    ground->transform()->SetPosition(Vector3(0, -1, 0));
    // Keeping the world position gives the floor a local y of 0.5 under the ground at -1; the
    // parent cases below are computed from that.
    floor->transform()->SetParent(ground->transform(), true); // its top stays at y = 0
    Rigidbody* body = MakeCube(Vector3(0, 0.5f, 0));
    StepSeconds(2);
    // Stops here if the cube never settled, since the final height would then say nothing about
    // the change.
    ASSERT_NEAR(body->transform()->Position().y, 0.25f, 0.02f);
    GetParam().apply(*floor);
    // After two seconds at rest the cube may be asleep, and a sleeping body would not drop after
    // the floor.
    body->WakeUp();
    StepSeconds(2);
    EXPECT_NEAR(body->transform()->Position().y, GetParam().restingHeight, 0.03f);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, StaticChangeTest,
    ::testing::Values(FloorChange{"ItsParentMovesDown",
                                  [](BoxCollider& f) {
                                      // The floor's centre goes to -2 + 0.5 = -1.5 and its top to
                                      // -1, so the cube rests at -0.75.
                                      f.transform()->Parent()->SetPosition(Vector3(0, -2, 0));
                                  },
                                  -0.75f},
                      FloorChange{"ItsParentHalvesItsHeight",
                                  [](BoxCollider& f) {
                                      // Scaling also halves the local offset: centre -1 + 0.25 =
                                      // -0.75, half height 0.25, top -0.5, cube at -0.25.
                                      f.transform()->Parent()->SetLocalScale(Vector3(1, 0.5f, 1));
                                  },
                                  -0.25f},
                      FloorChange{"ItGetsThinner",
                                  [](BoxCollider& f) { f.SetSize(Vector3(20, 0.5f, 20)); }, 0.0f}),
    Testing::CaseName());

} // namespace
