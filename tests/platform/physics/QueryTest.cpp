/*
 * Puts colliders in a scene and checks what rays, overlaps and box casts report about them: which
 * collider, where, in what order, and under which layer and trigger rules. Changes to transforms
 * and colliders must show in the very next query, with no step in between. Several tests go below
 * the public calls and compare the quick routes, a bounds test and a shortcut through large hull
 * faces, with the exact ray test. Random rays come from fixed seeds, so a failing ray can be found
 * again by its index.
 */
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/ShapeQueries.h"
#include "support/CaseName.h"
#include "support/EngineTest.h"
#include "support/PhysicsObjects.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/string_cast.hpp>

using namespace Engine;

namespace {

// These are layer indices. Queries take a bit mask, so they are passed as 1 << Near or 1 << Far.
constexpr int Near = 8;
constexpr int Far = 9;

class PhysicsQueryTest : public Test::EngineTest {
protected:
    // Boxes in a row along +z at z = 1, 2, 3, ... on `layer`.
    std::vector<BoxCollider*> Row(int count, int layer, float firstZ = 1) {
        // Each box is 0.5 wide, so its near face lies 0.25 before its centre: the box at z = 3 is
        // met at 2.75.
        std::vector<BoxCollider*> boxes;
        for (int i = 0; i < count; ++i)
            boxes.push_back(::Test::MakeBox("Box" + std::to_string(i),
                                            Vector3(0, 0, firstZ + static_cast<float>(i)),
                                            Vector3(0.5f), IdentityRotation(), layer));
        return boxes;
    }
    // Runs through the centre of every box that Row builds.
    const Ray forward{Vector3(0), Vector3(0, 0, 1)};
};

TEST_F(PhysicsQueryTest, RaycastFindsTheNearestColliderOnTheMaskOnly) {
    const auto nearRow = Row(1, Near, 1);
    const auto farRow = Row(2, Far, 3);
    RaycastHit hit;
    // The mask leaves out the box at z = 1, although it stands in front of the two on the other
    // layer.
    ASSERT_TRUE(Physics::Raycast(forward, hit, 100, 1 << Far));
    EXPECT_EQ(hit.collider, farRow[0]) << "the nearer box on another layer is ignored";
    EXPECT_FLOAT_EQ(hit.distance, 2.75f);
    EXPECT_EQ(hit.point, Vector3(0, 0, 2.75f));
    EXPECT_EQ(hit.normal, Vector3(0, 0, -1));
    ASSERT_TRUE(Physics::Raycast(forward, hit));
    EXPECT_EQ(hit.collider, nearRow[0]);
    // The nearest face is at 0.75, just out of reach.
    EXPECT_FALSE(Physics::Raycast(forward, 0.7f)) << "beyond the maximum distance";
}

TEST_F(PhysicsQueryTest, RayCastsListHitsNearestFirstAndKeepTheNearestWhenFull) {
    const auto boxes = Row(5, Near);
    // Registered in a shuffled order, so sorting is the cast's own doing.
    boxes[1]->SetEnabled(false);
    boxes[1]->SetEnabled(true);
    std::array<RaycastHit, 5> buffer{};
    // Only three of the five slots are offered, so the fourth can show a write past the span.
    const std::span<RaycastHit> three(buffer.data(), 3);
    ASSERT_EQ(Physics::RaycastNonAlloc(forward, three), 3);
    EXPECT_EQ(buffer[0].collider, boxes[0]);
    EXPECT_EQ(buffer[1].collider, boxes[1]);
    EXPECT_EQ(buffer[2].collider, boxes[2]);
    EXPECT_EQ(buffer[3].collider, nullptr) << "nothing written past the buffer";
    const std::vector<RaycastHit> all = Physics::RaycastAll(forward);
    ASSERT_EQ(all.size(), 5u);
    for (std::size_t i = 0; i < all.size(); ++i)
        EXPECT_EQ(all[i].collider, boxes[i]);
}

// A tilted plank whose bounds the ray enters at z = 1.55 but whose face it meets near
// z = 1.93, and a cube behind the start of those bounds that it meets first, at 1.65.
TEST_F(PhysicsQueryTest, RaysTestEveryColliderWhoseBoundsBeginBeforeTheNearestHit) {
    // The plank's axis crosses the ray at z = 2. At 45 degrees its half thickness of 0.05 measures
    // 0.05 * sqrt(2) = 0.071 along the ray, so the face is met at about 1.93.
    const Quaternion tilt = glm::angleAxis(glm::radians(45.0f), Vector3(1, 0, 0));
    BoxCollider* plank = ::Test::MakeBox("Plank", Vector3(0, 1, 3), Vector3(0.1f, 4, 0.1f), tilt);
    BoxCollider* cube = ::Test::MakeBox("Cube", Vector3(0, 0, 1.75f), Vector3(0.2f));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(forward, hit));
    EXPECT_EQ(hit.collider, cube);
    EXPECT_NEAR(hit.distance, 1.65f, 1e-5f);
    // With room for one hit, the farther plank must give way to the cube whichever of them was
    // tested first.
    std::array<RaycastHit, 1> one{};
    ASSERT_EQ(Physics::RaycastNonAlloc(forward, one), 1);
    EXPECT_EQ(one[0].collider, cube);
    const std::vector<RaycastHit> all = Physics::RaycastAll(forward);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].collider, plank);
    EXPECT_NEAR(all[1].distance, 2.0f - 0.05f * std::sqrt(2.0f), 1e-4f);
    // 1.6 lies past the start of the plank's bounds at 1.55 but before the cube's face at 1.65, so
    // entering bounds must not count as a hit.
    EXPECT_FALSE(Physics::Raycast(forward, 1.6f)) << "nothing within the reach";
}

TEST_F(PhysicsQueryTest, OverlapBufferIsNeverOverrun) {
    Row(12, Near, 0.1f);
    std::array<Collider*, 11> buffer{};
    // An address no collider can have, since the buffer itself occupies it. It is only compared,
    // never followed.
    Collider* const sentinel = reinterpret_cast<Collider*>(&buffer);
    buffer[10] = sentinel;
    const Vector3 everything(1, 1, 20);
    // Twelve boxes overlap but ten slots are offered; the eleventh slot must keep its sentinel.
    EXPECT_EQ(Physics::OverlapBoxNonAlloc(Vector3(0), everything, std::span(buffer.data(), 10)),
              10);
    EXPECT_EQ(buffer[10], sentinel);
    // An empty span has no storage, so the query must return 0 and write nothing.
    EXPECT_EQ(Physics::OverlapBoxNonAlloc(Vector3(0), everything, std::span<Collider*>()), 0);
    EXPECT_EQ(Physics::OverlapBox(Vector3(0), everything).size(), 12u);
    std::array<RaycastHit, 2> hits{};
    EXPECT_EQ(Physics::BoxCastNonAlloc(Vector3(0, 0, -5), Vector3(0.1f), Vector3(0, 0, 1), hits),
              2);
    // All twelve boxes lie in the path; the two that are kept must still be in order of distance.
    EXPECT_LT(hits[0].distance, hits[1].distance);
}

TEST_F(PhysicsQueryTest, DisabledInactiveAndOtherLayerCollidersAreIgnored) {
    const auto boxes = Row(4, Near);
    // Three ways to drop out of a query on this layer, one for each of the first three boxes,
    // which leaves the farthest.
    boxes[0]->SetEnabled(false);
    boxes[1]->gameObject()->SetActive(false);
    boxes[2]->gameObject()->SetLayer(Far);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(forward, hit, 100, 1 << Near));
    EXPECT_EQ(hit.collider, boxes[3]);
    // The region reaches from z = 0.5 to 4.5 and so encloses all four boxes; a count of one means
    // the other three were filtered out.
    EXPECT_EQ(Physics::OverlapBox(Vector3(0, 0, 2.5f), Vector3(0.5f, 0.5f, 2), IdentityRotation(),
                                  1 << Near)
                  .size(),
              1u);
    boxes[0]->SetEnabled(true);
    ASSERT_TRUE(Physics::Raycast(forward, hit, 100, 1 << Near));
    EXPECT_EQ(hit.collider, boxes[0]) << "enabled again";
}

TEST_F(PhysicsQueryTest, TriggersFollowTheQueryAndTheWorldSetting) {
    auto* trigger = Row(1, Near)[0];
    trigger->SetIsTrigger(true);
    EXPECT_TRUE(Physics::Raycast(forward)) << "queries see triggers by default";
    EXPECT_FALSE(Physics::Raycast(forward, 100, AllLayers, QueryTriggerInteraction::Ignore));
    // The world setting decides only for queries that name no trigger rule; the explicit Collide
    // below overrides it.
    Physics::SetQueriesHitTriggers(false);
    EXPECT_FALSE(Physics::Raycast(forward));
    EXPECT_TRUE(Physics::CheckBox(Vector3(0, 0, 1), Vector3(0.1f), IdentityRotation(), AllLayers,
                                  QueryTriggerInteraction::Collide));
}

// The state a query's answer rests on moves with every change that could alter the
// answer of a query on the asked layers, and stands through queries and through
// colliders coming or going on other layers.
struct StateChange {
    const char* name;
    void (*change)(BoxCollider& asked, BoxCollider& other);
    // Whether the state for the asked layer must differ after the change.
    bool moves;
};

// Adds the parameter to the query fixture, so the cases can use Row and a live scene.
class QueryStateTest : public PhysicsQueryTest,
                       public ::testing::WithParamInterface<StateChange> {};

TEST_P(QueryStateTest, MovesWithEveryChangeTheAnswerCouldFollow) {
    BoxCollider* asked = Row(1, Near)[0];
    BoxCollider* other = Row(1, Far, 3)[0];
    // Taken once both boxes exist, so that creating them does not count as a change.
    const QueryState before = Physics::CurrentQueryState(1 << Near);
    GetParam().change(*asked, *other);
    // Comparing the two booleans tests both directions: a missed change fails, and so does a state
    // that moves without need.
    EXPECT_EQ(Physics::CurrentQueryState(1 << Near) != before, GetParam().moves);
}

// The first two cases must leave the state alone, or an answer kept by its state would be thrown
// away for nothing. In the others, an unmoved state would let an outdated answer pass as current.
INSTANTIATE_TEST_SUITE_P(
    Changes, QueryStateTest,
    ::testing::Values(
        StateChange{"Queried",
                    [](BoxCollider&, BoxCollider&) {
                        std::array<Collider*, 4> hits{};
                        Physics::OverlapBoxNonAlloc(Vector3(0, 0, 1), Vector3(1), hits);
                    },
                    false},
        StateChange{"OtherLayerColliderOff",
                    [](BoxCollider&, BoxCollider& o) { o.SetEnabled(false); }, false},
        StateChange{
            "Moved",
            [](BoxCollider& a, BoxCollider&) { a.transform()->SetPosition(Vector3(0, 0, 5)); },
            true},
        StateChange{"Resized", [](BoxCollider& a, BoxCollider&) { a.SetSize(Vector3(2)); }, true},
        StateChange{"Off", [](BoxCollider& a, BoxCollider&) { a.SetEnabled(false); }, true},
        StateChange{"ObjectInactive",
                    [](BoxCollider& a, BoxCollider&) { a.gameObject()->SetActive(false); }, true},
        StateChange{"OtherColliderJoinsTheLayer",
                    [](BoxCollider&, BoxCollider& o) { o.gameObject()->SetLayer(Near); }, true},
        StateChange{"Trigger", [](BoxCollider& a, BoxCollider&) { a.SetIsTrigger(true); }, true},
        StateChange{"WorldTriggerSetting",
                    [](BoxCollider&, BoxCollider&) { Physics::SetQueriesHitTriggers(false); },
                    true}),
    Testing::CaseName());

TEST_F(PhysicsQueryTest, CollidersFollowMovedTransformsWithoutAnySync) {
    GameObject* parent = Make("Parent");
    auto* box = ::Test::MakeBox("Child", Vector3(0), Vector3(0.2f));
    box->transform()->SetParent(parent->transform());
    // Besides checking the start, this query gives the collider a shape to keep, which the moves
    // below must then replace.
    EXPECT_TRUE(Physics::CheckBox(Vector3(0), Vector3(0.05f)));
    parent->transform()->SetPosition(Vector3(5, 0, 0));
    EXPECT_FALSE(Physics::CheckBox(Vector3(0), Vector3(0.05f)));
    EXPECT_TRUE(Physics::CheckBox(Vector3(5, 0, 0), Vector3(0.05f)));
    // The child's half width grows from 0.1 to 1, so it now spans x = 4 to 6 and reaches the probe
    // at 5.9.
    parent->transform()->SetLocalScale(Vector3(10));
    EXPECT_TRUE(Physics::CheckBox(Vector3(5.9f, 0, 0), Vector3(0.05f))) << "scaled with its parent";
    parent->transform()->SetRotation(AngleAxis(90, Vector3(0, 0, 1)));
    // The parent's scale makes 0.1 into 1, and its quarter turn about z swings that from +x to +y.
    box->transform()->SetLocalPosition(Vector3(0.1f, 0, 0));
    EXPECT_TRUE(Physics::Raycast(Ray{Vector3(5, 3, 0), Vector3(0, -1, 0)}))
        << "at (5, 1, 0) after the turn";
}

// Colliders keep their world shape between queries; every kind of change up the
// hierarchy, and of the collider's own shape, must still be seen by the next query.
TEST_F(PhysicsQueryTest, KeptShapesFollowEveryChangeUpTheHierarchy) {
    GameObject* grandparent = Make("Grandparent");
    GameObject* parent = Make("Parent");
    GameObject* elsewhere = Make("Elsewhere");
    elsewhere->transform()->SetPosition(Vector3(0, 0, -4));
    parent->transform()->SetParent(grandparent->transform());
    auto* box = ::Test::MakeBox("Box", Vector3(0), Vector3(0.2f));
    box->transform()->SetParent(parent->transform());
    auto* hull = ::Test::MakeCollider<MeshCollider>("Hull", Vector3(0, 0, 6));
    hull->SetBoxHull(Vector3(0.2f));
    hull->transform()->SetParent(parent->transform());
    // Looks along +z from z = -10. A miss gives 99, far from any expected value, so it fails the
    // comparison plainly.
    const auto nearestZ = [&] {
        RaycastHit hit;
        return Physics::Raycast(Ray{Vector3(0, 0, -10), Vector3(0, 0, 1)}, hit) ? hit.point.z
                                                                                : 99.0f;
    };
    // The first query also makes both colliders work out their shapes, so each later change meets
    // one that is already kept.
    ASSERT_FLOAT_EQ(nearestZ(), -0.1f);
    struct Change {
        const char* what;
        std::function<void()> apply;
        float nearestZ;
    };
    // The changes add up, so their order matters. For example, the grandparent's move puts the box
    // at z = 1 and the hull at 7; the parent's half turn then takes the hull to 1 - 6 = -5, with
    // its face at -5.1.
    const std::vector<Change> changes{
        {"the grandparent moves",
         [&] {
             grandparent->transform()->SetPosition({0, 0, 1});
         },
         0.9f},
        {"the parent turns the hull round behind the ray's start",
         [&] { parent->transform()->SetLocalRotation(AngleAxis(180, Vector3(0, 1, 0))); }, -5.1f},
        {"the hull's points change", [&] { hull->SetBoxHull(Vector3(0.2f), Vector3(0, 0, 1)); },
         -6.1f},
        {"the hull moves off the ray",
         [&] {
             hull->transform()->SetLocalPosition({0, 5, 0});
         },
         0.9f},
        {"the box grows", [&] { box->SetSize(Vector3(1)); }, 0.5f},
        {"the box moves under another object, keeping its local pose",
         [&] {
             // Leaving the parent keeps the world position, so z = 1 becomes the local one.
             // Joining with false keeps that local value: -4 + 1 = -3, and half the box's size of
             // 1 puts the face at -3.5.
             box->transform()->SetParent(nullptr);
             box->transform()->SetParent(elsewhere->transform(), false);
         },
         -3.5f},
        {"its new parent moves",
         [&] {
             // The local offset of 1 stays, giving -8 + 1 - 0.5 = -7.5. Doubling the scale next
             // doubles both the offset and the half size: -8 + 2 - 1 = -7.
             elsewhere->transform()->SetPosition({0, 0, -8});
         },
         -7.5f},
        {"its new parent grows", [&] { elsewhere->transform()->SetLocalScale(Vector3(2)); }, -7.0f},
    };
    for (const Change& change : changes) {
        change.apply();
        EXPECT_NEAR(nearestZ(), change.nearestZ, 1e-4f) << "after " << change.what;
    }
}

TEST_F(PhysicsQueryTest, RaysAgainstRoundShapesAndHullsReportSurfacePointsAndNormals) {
    auto* sphere = ::Test::MakeCollider<SphereCollider>("Sphere", Vector3(0, 0, 5));
    auto* capsule =
        ::Test::MakeCollider<CapsuleCollider>("Capsule", Vector3(3, 0, 5)); // along y, 2 high
    // Turned by 45 degrees, the unit cube points an edge at the ray, sqrt(0.5) = 0.707 in front of
    // its centre.
    auto* hull = ::Test::MakeCollider<MeshCollider>("Hull", Vector3(-3, 0, 5),
                                                    AngleAxis(45, Vector3(0, 1, 0)));
    hull->SetBoxHull(Vector3(1));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(forward, hit));
    EXPECT_EQ(hit.collider, sphere);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-5f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-5f);
    ASSERT_TRUE(Physics::Raycast(Ray{Vector3(3, 5, 5), Vector3(0, -1, 0)}, hit));
    EXPECT_EQ(hit.collider, capsule);
    EXPECT_NEAR(hit.point.y, 1.0f, 1e-5f) << "the top of the upper cap";
    ASSERT_TRUE(Physics::Raycast(Ray{Vector3(-3, 0, 0), Vector3(0, 0, 1)}, hit));
    EXPECT_EQ(hit.collider, hull);
    EXPECT_NEAR(hit.distance, 5 - std::sqrt(0.5f), 1e-5f) << "the hull's corner faces the ray";
    // The ray starts at the sphere's centre and ends after 0.4, before the surface at 0.5.
    EXPECT_FALSE(Physics::Raycast(Ray{Vector3(0, 0, 5), Vector3(0, 0, 1)}, hit, 0.4f))
        << "from inside, nothing";
}

TEST_F(PhysicsQueryTest, BoxCastMeetsTheFirstSurfaceAndReportsStartingOverlaps) {
    auto* wall = ::Test::MakeBox("Wall", Vector3(0, 0, 2), Vector3(2, 2, 0.01f));
    const Vector3 half(0.25f, 0.25f, 0.005f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::BoxCast(Vector3(0), half, Vector3(0, 0, 1), hit));
    EXPECT_EQ(hit.collider, wall);
    // The wall's near face is at 1.995 and the box's leading face starts at 0.005, which leaves
    // 1.99 to travel.
    EXPECT_NEAR(hit.distance, 2 - 0.005f - 0.005f, 1e-5f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-5f);
    EXPECT_NEAR(hit.point.z, 1.995f, 1e-5f);
    EXPECT_FALSE(
        Physics::BoxCast(Vector3(0), half, Vector3(0, 0, 1), hit, IdentityRotation(), 1.9f));
    EXPECT_FALSE(Physics::BoxCast(Vector3(0), half, Vector3(0, 0, -1), hit)) << "moving away";

    // The box starts inside the wall. There is no first contact to report, so the distance is 0,
    // the normal is the reversed cast direction and the point is the zero vector; callers must not
    // take that point for a contact.
    ASSERT_TRUE(Physics::BoxCast(Vector3(0, 0, 2), half, Vector3(1, 0, 0), hit));
    EXPECT_EQ(hit.distance, 0.0f) << "overlapping at the start";
    EXPECT_EQ(hit.normal, Vector3(-1, 0, 0));
    EXPECT_EQ(hit.point, Vector3(0));

    // Both faces lie at z = 1.995. Contact alone is no overlap, so the direction decides: moving
    // away finds nothing, moving in hits at distance 0.
    const Vector3 touching(0, 0, 2 - 0.005f - 0.005f);
    EXPECT_FALSE(Physics::BoxCast(touching, half, Vector3(0, 0, -1), hit))
        << "touching and leaving";
    ASSERT_TRUE(Physics::BoxCast(touching, half, Vector3(0, 0, 1), hit)) << "touching and pushing";
    EXPECT_NEAR(hit.distance, 0, 1e-5f);
}

TEST_F(PhysicsQueryTest, TurnedBoxCastReachesASphereAtTheRightDistance) {
    auto* sphere = ::Test::MakeCollider<SphereCollider>("Ball", Vector3(0, 0, 3));
    sphere->SetRadius(0.5f);
    // A cube turned 45 degrees about y leads with an edge at sqrt(0.5) * 0.5 from its centre.
    RaycastHit hit;
    ASSERT_TRUE(Physics::BoxCast(Vector3(0), Vector3(0.25f), Vector3(0, 0, 1), hit,
                                 AngleAxis(45, Vector3(0, 1, 0))));
    // 3 - 0.5 - 0.354 = 2.146; the contact lies on the near side of the ball, at z = 2.5.
    EXPECT_NEAR(hit.distance, 3 - 0.5f - std::sqrt(2.0f) * 0.25f, 1e-5f);
    EXPECT_NEAR(hit.point.z, 2.5f, 1e-5f);
}

// A query first tests the bounds of every collider as they stood when nothing had
// moved since; the bounds test must never drop a hit the exact test would find.
TEST_F(PhysicsQueryTest, TheBoundsTestBeforeARayKeepsEveryHitOfTheExactTest) {
    auto* box = ::Test::MakeBox("Box", Vector3(0), Vector3(1), AngleAxis(30, Vector3(1, 1, 0)));
    auto* ball = ::Test::MakeCollider<SphereCollider>("Ball", Vector3(2, 0, 0));
    auto* pill = ::Test::MakeCollider<CapsuleCollider>("Pill", Vector3(-2, 0, 0));
    auto* hull = ::Test::MakeCollider<MeshCollider>("Hull", Vector3(0, 2, 0));
    hull->SetBoxHull(Vector3(0.7f));
    const std::vector<Collider*> shapes{box, ball, pill, hull};
    std::uint32_t seed = 12345;
    const auto next = [&seed] {
        // Unsigned arithmetic wraps by definition, which this generator relies on.
        seed = seed * 1664525u + 1013904223u;
        // The upper 24 bits fit a float exactly and are mapped to the range from -1 up to, but not
        // including, 1.
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24) * 2 - 1;
    };
    int hits = 0;
    for (int i = 0; i < 4000; ++i) {
        const Vec3d origin(next() * 4, next() * 4, next() * 4);
        // Rays aim at points around a shape, many of them grazing it; every fourth
        // runs along an axis, where the bounds test divides by zero.
        const Vec3d target = Vec3d(shapes[i % shapes.size()]->transform()->Position()) +
                             Vec3d(next(), next(), next()) * 0.7;
        Vec3d direction = target - origin;
        if (i % 4 == 0) {
            // Successive axis rays take x, y and z in turn: i = 0, 4 and 8, then x again at 12.
            const int axis = (i / 4) % 3;
            direction = Vec3d(0);
            direction[axis] = next() < 0 ? -1 : 1;
        }
        // A target almost on the origin gives no usable direction, and normalising it would divide
        // by nearly zero.
        if (glm::length(direction) < 1e-3) continue;
        direction = glm::normalize(direction);
        for (const Collider* c : shapes) {
            const WorldShape& shape = *c->CurrentShape();
            Narrowphase::RayResult exact;
            // The rule runs one way: an exact hit demands a yes from the bounds, but the bounds
            // may say yes to a ray that misses, so misses are skipped.
            if (!Narrowphase::Raycast(origin, direction, 10, shape, exact)) continue;
            ++hits;
            EXPECT_TRUE(shape.bounds.MayMeetRay(origin, direction, 10))
                << c->gameObject()->Name() << " ray " << i;
        }
    }
    // Guards against a run in which nearly every ray misses and the check above hardly executes.
    EXPECT_GT(hits, 400) << "enough rays hit to mean something";
    const Vec3d along(1, 0, 0);
    const Aabb unit{Vec3d(-0.5), Vec3d(0.5)};
    EXPECT_TRUE(unit.MayMeetRay(Vec3d(-3, 0.5, 0), along, 10)) << "grazing the top face";
    EXPECT_FALSE(unit.MayMeetRay(Vec3d(-3, 0.6, 0), along, 10)) << "passing above";
    // The box begins 2.5 from the origin of the ray, and the reach is 2.
    EXPECT_FALSE(unit.MayMeetRay(Vec3d(-3, 0, 0), along, 2)) << "stopping short";
    EXPECT_FALSE(unit.MayMeetRay(Vec3d(-3, 0, 0), -along, 10)) << "pointing away";
    // A ray that starts within the bounds meets them even with no reach at all.
    EXPECT_TRUE(unit.MayMeetRay(Vec3d(0), -along, 0)) << "starting inside";
}

// A card with rounded corners, like a flap: two large faces and many small ones. Rays
// that cross one of the large faces are answered by it alone; every answer must match
// the clipping by all faces, under a turn, a stretch and a mirror.
TEST_F(PhysicsQueryTest, RaysThroughAHullsLargeFacesAnswerLikeTheClippingByAllFaces) {
    std::vector<Vector3> points;
    constexpr int Segments = 8;
    for (int corner = 0; corner < 4; ++corner) {
        // The corners go round in the order (+x, +z), (-x, +z), (-x, -z), (+x, -z), matching the
        // quarter circles below, so each arc bulges outwards.
        const Vector3 centre((corner % 3 == 0 ? 1.0f : -1.0f) * 0.4f, 0,
                             (corner < 2 ? 1.0f : -1.0f) * 0.2f);
        // Both ends of the quarter count, so a corner has 9 rim positions and the card 4 * 9 * 2 =
        // 72 points.
        for (int i = 0; i <= Segments; ++i) {
            const float angle = glm::radians(90.0f * static_cast<float>(corner) +
                                             90.0f * static_cast<float>(i) / Segments);
            const Vector3 rim = centre + 0.1f * Vector3(std::cos(angle), 0, std::sin(angle));
            points.push_back(rim + Vector3(0, 0.01f, 0));
            points.push_back(rim - Vector3(0, 0.01f, 0));
        }
    }
    // The negative x scale mirrors the card, which reverses the winding of its faces; a shortcut
    // that relied on the winding would fail there.
    const Vector3 scales[] = {Vector3(1), Vector3(2, 1, 0.5f), Vector3(-1, 1, 1)};
    std::uint32_t seed = 777;
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<double>(seed >> 8) / static_cast<double>(1u << 24) * 2 - 1;
    };
    for (const Vector3& scale : scales) {
        SCOPED_TRACE(testing::Message() << "scale " << glm::to_string(scale));
        auto* card = ::Test::MakeCollider<MeshCollider>(
            "Card", Vector3(0, 0, 3), glm::angleAxis(0.6f, glm::normalize(Vector3(1, 2, 0.5f))));
        card->SetPoints(points);
        card->transform()->SetLocalScale(scale);
        const WorldShape& shape = *card->CurrentShape();
        // Without these loops both shapes would take the same route and the comparison would prove
        // nothing.
        ASSERT_FALSE(shape.leadFaceLoopEnds.empty());
        // A copy, because the collider's own shape must keep its loops. With them emptied, the
        // copy is clipped by all its faces.
        WorldShape allFaces = shape;
        allFaces.leadFaceLoops = {};
        allFaces.leadFaceLoopEnds = {};
        int hits = 0, throughLargeFaces = 0;
        for (int i = 0; i < 3000; ++i) {
            const Vec3d origin(next() * 3, next() * 3, next() * 3 - 3);
            const Vec3d target = Vec3d(0, 0, 3) + Vec3d(next(), next() * 0.3, next()) * 0.6;
            const Vec3d direction = glm::normalize(target - origin);
            Narrowphase::RayResult quick, full;
            const bool quickHit = Narrowphase::Raycast(origin, direction, 20, shape, quick);
            // A ray that hits one shape and misses the other ends the test at once, since the
            // distances would then mean nothing.
            ASSERT_EQ(quickHit, Narrowphase::Raycast(origin, direction, 20, allFaces, full))
                << "ray " << i;
            if (!quickHit) continue;
            ++hits;
            // The shortcut expects the two large faces at the front of the list, so their normals
            // are the first two.
            if (quick.normal == shape.faceNormals[0] || quick.normal == shape.faceNormals[1])
                ++throughLargeFaces;
            EXPECT_NEAR(quick.distance, full.distance, 1e-9) << "ray " << i;
            EXPECT_LT(glm::distance(quick.normal, full.normal), 1e-9) << "ray " << i;
        }
        EXPECT_GT(hits, 500) << "enough rays hit to mean something";
        EXPECT_GT(throughLargeFaces, hits / 2) << "the large faces come first";
        // shape refers to data of this card, so the card is destroyed only after the last ray has
        // used it.
        runtime.Destroy(card->gameObject());
        Step();
    }
}

// A visit may move things; the colliders after it are then tested where they stand.
TEST_F(PhysicsQueryTest, AColliderMovedByAVisitIsFoundWhereItStandsNow) {
    const auto boxes = Row(2, Near, 1);
    // Far outside the region when the visit begins, so a list of overlaps made up front would
    // leave this box out.
    boxes[1]->transform()->SetPosition(Vector3(0, 0, 50));
    // Covers z = 0.5 to 1.5, which at first holds only the box at z = 1.
    const WorldShape region = WorldShape::Box(Vec3d(0, 0, 1), Mat3d(1.0), Vec3d(0.5));
    std::vector<Collider*> met;
    PhysicsWorld::Current().ForEachOverlap(
        region, AllLayers, QueryTriggerInteraction::Collide, [&](Collider* c) {
            met.push_back(c);
            // Now spans z = 0.95 to 1.45, inside the region, before its own turn to be tested.
            if (c == boxes[0]) boxes[1]->transform()->SetPosition(Vector3(0, 0, 1.2f));
            // Returning true asks for the visit to go on; the second box could not be met
            // otherwise.
            return true;
        });
    const std::vector<Collider*> expected{boxes[0], boxes[1]};
    EXPECT_EQ(met, expected);
}

TEST_F(PhysicsQueryTest, CastsWithoutADirectionAreLoggedAndFindNothing) {
    Row(1, Near);
    // A zero vector cannot be normalised, so the cast must report it and find nothing, even with a
    // box in the scene.
    EXPECT_FALSE(Physics::Raycast(Ray{Vector3(0), Vector3(0)}));
    EXPECT_TRUE(log.Contains("ray cast needs a direction"));
    RaycastHit hit;
    EXPECT_FALSE(Physics::BoxCast(Vector3(0), Vector3(0.1f), Vector3(0), hit));
}

TEST_F(PhysicsQueryTest, HullWithoutVolumeIsLoggedAndIgnored) {
    auto* hull = ::Test::MakeCollider<MeshCollider>("Line", Vector3(0));
    // Three points on one line enclose nothing.
    const std::vector<Vector3> line{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    hull->SetPoints(line);
    // The region reaches 3 each way and contains all the points, so finding nothing means the
    // collider itself was left out.
    EXPECT_FALSE(Physics::CheckBox(Vector3(0), Vector3(3)));
    EXPECT_TRUE(log.Contains("mesh collider on Line has no volume"));
}

} // namespace
