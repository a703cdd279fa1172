/*
 * Runs the box overlap and cast helpers against real colliders in the scene of the engine fixture.
 * MakeBox places the colliders, GetWorldBox turns one into a plain Box, and the queries take
 * either form, with a layer mask choosing which colliders may answer. The gaps are a few
 * millimetres around the thickness of a flap, so the positions must be changed together with that
 * thickness. The last two tests cover the component lookup through a collider's body and the drag
 * per axis.
 */
#include "framework/PhysicsHelper.h"

#include "framework/BoxColliderExtensions.h"
#include "framework/ColliderExtension.h"
#include "framework/Layers.h"
#include "framework/RigidBodyExtensions.h"
#include "support/EngineTest.h"
#include "support/PhysicsObjects.h"

#include <array>
#include <glm/geometric.hpp>

using namespace Engine;
using namespace Zarel::Base;

namespace {

// Full thickness of the flaps and walls, so 0.005 lies on either side of their centres.
constexpr float Card = 0.01f;

class PhysicsHelperTest : public Test::EngineTest {
protected:
    // A flap lying flat at height 0, facing down (+z of its collider is -y in the world).
    BoxCollider* Flap(const char* name, const Vector3& position) {
        // The quarter turn about x lays the thin local z axis along world y, so Card becomes the
        // height of the flap and 1 by 1 its area on the ground.
        return ::Test::MakeBox(name, position, Vector3(1, 1, Card), QuatFromEuler({90, 0, 0}),
                               Layers::BoxSide);
    }
    // The probe of a flap's holding parts: its world box, moved 0.05 against its
    // facing, its depth times 1.2.
    static Box Probe(const BoxCollider& collider) {
        Box box = BoxColliderExtensions::GetWorldBox(collider);
        // Forward of a flap is world -y, so the subtraction raises the centre by 0.05. With the
        // half depth grown from 0.005 to 0.006, a flap at height 0 gets a probe from 0.044 to
        // 0.056.
        box.center -= 0.05f * collider.transform()->Forward();
        box.halfExtents.z *= 1.2f;
        return box;
    }
};

TEST_F(PhysicsHelperTest, WorldBoxTakesCentreScaleAndRotationFromTheTransform) {
    auto* box =
        ::Test::MakeBox("Box", Vector3(1, 2, 3), Vector3(2, 4, 6), AngleAxis(90, Vector3(0, 1, 0)));
    box->SetCenter(Vector3(1, 0, 0));
    // The scale acts on the centre offset as well as on the size: the offset (1, 0, 0) shrinks to
    // 0.5 and the turn sends it to world -z, giving z = 3 - 0.5 = 2.5. The half extents (1, 2, 3)
    // become (0.5, 2, 6).
    box->transform()->SetLocalScale(Vector3(0.5f, 1, 2));
    const Box world = BoxColliderExtensions::GetWorldBox(*box);
    EXPECT_NEAR(glm::length(world.center - Vector3(1, 2, 2.5f)), 0, 1e-5f)
        << "local x is world -z after the turn";
    EXPECT_EQ(world.halfExtents, Vector3(0.5f, 2, 6));
    EXPECT_NEAR(Angle(world.rotation, AngleAxis(90, Vector3(0, 1, 0))), 0, 1e-3f);
}

TEST_F(PhysicsHelperTest, ProbeOfAFlapFindsThePartOnItsOuterSideButNotTheFlapBeside) {
    // The probe spans y 0.044 to 0.056 above the flap.
    BoxCollider* flap = Flap("Flap", Vector3(0));
    BoxCollider* part = Flap("Part", Vector3(0, 0.04f, 0)); // its top at 0.045, inside
    // Its height lies within the probe, so only the sideways gap keeps it out: it starts at x
    // 0.501 and the probe ends at 0.5.
    Flap("Neighbour", Vector3(1 + 0.001f, 0.05f, 0));       // a millimetre beside the probe
    // Its underside is at 0.061 - 0.005 = 0.056, so the count below holds only if mere contact is
    // no overlap.
    Flap("Above", Vector3(0, 0.056f + 0.005f, 0));          // touching the probe's top
    std::array<Collider*, 10> hits{};
    const LayerMask sides = LayerMaskExtensions::Mask(Layers::BoxSide);
    ASSERT_EQ(PhysicsHelper::OverlapBoxNonAlloc(Probe(*flap), hits, sides), 1);
    EXPECT_EQ(hits[0], part);
    // Without the shift the box ends at height 0.005, well under the part, whose underside is at
    // 0.035.
    EXPECT_EQ(PhysicsHelper::OverlapBoxNonAlloc(*flap, hits, sides), 1)
        << "the flap's own box holds only the flap";
    EXPECT_EQ(hits[0], flap);
    EXPECT_EQ(PhysicsHelper::OverlapBox(Probe(*flap), sides), std::vector<Collider*>{part});
    EXPECT_TRUE(PhysicsHelper::CheckBox(Probe(*flap), sides));
    EXPECT_FALSE(PhysicsHelper::CheckBox(Probe(*flap), LayerMaskExtensions::Mask(Layers::Item)));
}

TEST_F(PhysicsHelperTest, BoxAndColliderOverloadsAnswerAlike) {
    // The probe sits on another layer than the walls, so the mask keeps it from being found by its
    // own queries.
    BoxCollider* probe = ::Test::MakeBox("Probe", Vector3(0, 0, -3), Vector3(0.2f),
                                         IdentityRotation(), Layers::Default);
    // Twelve walls across the cast, 1 cm thick, 10 cm apart.
    for (int i = 0; i < 12; ++i)
        ::Test::MakeBox("Wall", Vector3(0, 0, static_cast<float>(i) * 0.1f), Vector3(1, 1, Card),
                        IdentityRotation(), Layers::BoxSide);
    const LayerMask sides = LayerMaskExtensions::Mask(Layers::BoxSide);
    const Box box = BoxColliderExtensions::GetWorldBox(*probe);
    const Vector3 forward(0, 0, 1);
    std::array<RaycastHit, 10> hits{};
    // The last wall stands at z 1.1, about 4 from the probe and within the reach of 10, so it is
    // the array that limits the count to 10 of the twelve.
    EXPECT_EQ(PhysicsHelper::BoxCastNonAlloc(box, forward, hits, 10, sides), 10)
        << "never more than the buffer";
    EXPECT_EQ(PhysicsHelper::BoxCastNonAlloc(*probe, forward, hits, 10, sides), 10);
    EXPECT_EQ(PhysicsHelper::BoxCastAll(*probe, forward, 10, sides).size(), 12u);
    RaycastHit a, b;
    ASSERT_TRUE(PhysicsHelper::BoxCast(box, forward, a, 10, sides));
    ASSERT_TRUE(PhysicsHelper::BoxCast(*probe, forward, b, 10, sides));
    EXPECT_EQ(a.collider, b.collider);
    // The near face of the first wall is at z -0.005 and the front of the probe at -2.9, which
    // leaves 2.895. The cast of length 2.8 below therefore ends short of it.
    EXPECT_NEAR(a.distance, 3 - 0.1f - Card * 0.5f, 1e-4f);
    EXPECT_FALSE(PhysicsHelper::BoxCast(*probe, forward, b, 2.8f, sides));
    EXPECT_EQ(PhysicsHelper::OverlapBox(*probe, sides).size(), 0u);
    EXPECT_FALSE(PhysicsHelper::CheckBox(*probe, sides));
}

TEST_F(PhysicsHelperTest, ComponentOnTheColliderBody) {
    GameObject* strap = Make("Strap");
    auto* body = strap->AddComponent<Rigidbody>();
    auto* buckle = ::Test::MakeBox("Buckle", Vector3(0), Vector3(0.1f));
    // The buckle has a collider but no body of its own; as a child of the strap it belongs to the
    // strap's body, and the lookup searches that object.
    buckle->transform()->SetParent(strap->transform());
    Rigidbody* found = nullptr;
    EXPECT_TRUE(ColliderExtension::TryGetComponentOnBody(*buckle, found));
    EXPECT_EQ(found, body);
    BoxCollider* onBody = nullptr;
    EXPECT_FALSE(ColliderExtension::TryGetComponentOnBody(*buckle, onBody))
        << "the body's object has no box collider";
    auto* loose = ::Test::MakeBox("Loose", Vector3(5, 0, 0), Vector3(0.1f));
    // A collider without a body must also clear the output, which still holds the strap's body
    // from the lookup above.
    EXPECT_FALSE(ColliderExtension::TryGetComponentOnBody(*loose, found));
    EXPECT_EQ(found, nullptr);
}

TEST_F(PhysicsHelperTest, DragScalesEachAxisByOneFixedStep) {
    Physics::SetGravity(Vector3(0));
    auto* body = ::Test::MakeBox("Peanut", Vector3(0), Vector3(0.1f))
                     ->gameObject()
                     ->AddComponent<Rigidbody>();
    body->SetVelocity(Vector3(10, 10, 10));
    // The expected speeds fit a factor of 1 - drag * step with a step of 0.02 s: drag 10 leaves
    // 0.8 of the speed, drag 50 leaves nothing and drag 0 changes nothing.
    RigidBodyExtensions::ApplyDrag(*body, Vector3(0, 10, 50));
    EXPECT_NEAR(glm::length(body->Velocity() - Vector3(10, 8, 0)), 0, 1e-4f);
}

} // namespace
