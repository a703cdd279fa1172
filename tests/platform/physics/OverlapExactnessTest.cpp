#include "platform/physics/Physics.h"
#include "support/EngineTest.h"
#include "support/PhysicsObjects.h"

#include <array>
#include <cmath>
#include <glm/gtx/string_cast.hpp>

using namespace Engine;

namespace {

constexpr float Card = 0.01f; // cardboard thickness

// Half the extent of a box of `size` turned by `rotation`, along the unit `axis`.
float Reach(const Vector3& size, const Quaternion& rotation, const Vector3& axis) {
    float reach = 0;
    for (int i = 0; i < 3; ++i) {
        Vector3 local(0);
        local[i] = 1;
        reach += 0.5f * size[i] * std::abs(glm::dot(rotation * local, axis));
    }
    return reach;
}

// Two pieces of cardboard that meet along `normal` when `b` sits at the sum of
// their reaches: face on face, edge on face, edge across edge, corner on face.
struct Arrangement {
    const char* name;
    Vector3 sizeA;
    Quaternion rotationA;
    Vector3 sizeB;
    Quaternion rotationB;
    Vector3 normal;
};

const Arrangement arrangements[] = {
    {"stacked sheets",
     {1, Card, 1},
     QuatFromEuler({0, 0, 0}),
     {1, Card, 1},
     QuatFromEuler({0, 0, 0}),
     {0, 1, 0}},
    {"wall on a sheet",
     {1, Card, 1},
     QuatFromEuler({0, 0, 0}),
     {1, Card, 1},
     QuatFromEuler({0, 0, 90}),
     {0, 1, 0}},
    {"side by side",
     {1, Card, 1},
     QuatFromEuler({0, 0, 0}),
     {1, Card, 1},
     QuatFromEuler({0, 0, 0}),
     {1, 0, 0}},
    {"crossed edges",
     {1, Card, 1},
     QuatFromEuler({45, 0, 0}),
     {1, Card, 1},
     QuatFromEuler({0, 0, 45}),
     {0, 1, 0}},
    {"corner on a sheet",
     {3, Card, 3},
     QuatFromEuler({0, 0, 0}),
     {1, Card, 1},
     QuatFromEuler({30, 20, 40}),
     {0, 1, 0}},
};

// Whole arrangements turned in space, so no answer leans on world axes.
const Quaternion turns[] = {
    QuatFromEuler({0, 0, 0}),     QuatFromEuler({30, 0, 0}),        QuatFromEuler({0, 45, 0}),
    QuatFromEuler({17, 53, -29}), AngleAxis(123, Vector3(1, 2, 3)),
};

struct GapCase {
    float gap; // along the normal; negative interpenetrates
    bool overlaps;
};

const GapCase gaps[] = {
    {0.0f, false},    // touching is not overlapping
    {0.001f, false},  // a millimetre apart
    {-0.0005f, true}, // half a millimetre in
    {-0.001f, true},
};

class OverlapExactnessTest : public Test::EngineTest {
protected:
    struct Placement {
        Vector3 centerB;
        Quaternion rotationA;
        Quaternion rotationB;
    };

    static Placement Place(const Arrangement& a, const Quaternion& turn, float gap) {
        const float touching =
            Reach(a.sizeA, a.rotationA, a.normal) + Reach(a.sizeB, a.rotationB, a.normal);
        return {turn * (a.normal * (touching + gap)), turn * a.rotationA, turn * a.rotationB};
    }

    // Every arrangement, turn and gap: B as a query box against A as `makeA` builds it.
    template <class MakeA> void ExpectTable(MakeA&& makeA) {
        for (const Arrangement& a : arrangements) {
            for (const Quaternion& turn : turns) {
                for (const GapCase& c : gaps) {
                    SCOPED_TRACE(testing::Message() << a.name << ", turn " << glm::to_string(turn)
                                                    << ", gap " << c.gap);
                    const Placement p = Place(a, turn, c.gap);
                    GameObject* target = makeA(a.sizeA, p.rotationA);
                    EXPECT_EQ(Physics::CheckBox(p.centerB, a.sizeB * 0.5f, p.rotationB),
                              c.overlaps);
                    std::array<Collider*, 4> hits{};
                    EXPECT_EQ(
                        Physics::OverlapBoxNonAlloc(p.centerB, a.sizeB * 0.5f, hits, p.rotationB),
                        c.overlaps ? 1 : 0);
                    runtime.DestroyImmediate(target);
                }
            }
        }
    }
};

TEST_F(OverlapExactnessTest, BoxColliderAnswersTouchingApartAndInterpenetratingExactly) {
    ExpectTable([](const Vector3& size, const Quaternion& rotation) {
        return ::Test::MakeBox("A", Vector3(0), size, rotation)->gameObject();
    });
}

TEST_F(OverlapExactnessTest, ConvexHullOfABoxAnswersLikeTheBox) {
    // The hull is a unit cube scaled by its transform, so its normals go through the scale.
    ExpectTable([](const Vector3& size, const Quaternion& rotation) {
        auto* hull = ::Test::MakeCollider<MeshCollider>("A", Vector3(0), rotation);
        hull->SetBoxHull(Vector3(1));
        hull->transform()->SetLocalScale(size);
        return hull->gameObject();
    });
}

TEST_F(OverlapExactnessTest, ScaledBoxColliderWithAnOffsetCentre) {
    // Centre and size live in the transform's scaled local space.
    auto* box = ::Test::MakeBox("A", Vector3(2, 0, 0), Vector3(0.5f, 1, 0.5f));
    box->SetCenter(Vector3(0, 0.5f, 0));
    box->transform()->SetLocalScale(Vector3(2, Card, 2)); // world: 1 x 0.01 x 1, top at y = 0.01
    const Vector3 half(0.5f, Card * 0.5f, 0.5f);
    EXPECT_FALSE(Physics::CheckBox(Vector3(2, 0.015f, 0), half));
    EXPECT_TRUE(Physics::CheckBox(Vector3(2, 0.0145f, 0), half));
    EXPECT_FALSE(Physics::CheckBox(Vector3(2, -0.005f, 0), half)) << "touching its bottom";
}

struct RoundCase {
    const char* name;
    float gap;
    bool overlaps;
};

const RoundCase roundCases[] = {{"touching", 0.0f, false},
                                {"a millimetre apart", 0.001f, false},
                                {"half a millimetre in", -0.0005f, true}};

TEST_F(OverlapExactnessTest, SpheresAndCapsulesAgainstATurnedSheet) {
    for (const Quaternion& turn : turns) {
        ::Test::MakeBox("Sheet", Vector3(0), Vector3(1, Card, 1), turn);
        const Vector3 up = turn * Vector3(0, 1, 0);
        const Vector3 along = turn * Vector3(1, 0, 0);
        for (const RoundCase& c : roundCases) {
            SCOPED_TRACE(testing::Message() << c.name << ", turn " << glm::to_string(turn));
            // The sphere is a collider on its own layer, the sheet's twin the query.
            constexpr int SphereLayer = 3;
            auto* sphere = ::Test::MakeCollider<SphereCollider>(
                "Sphere", up * (Card * 0.5f + 0.1f + c.gap), turn, SphereLayer);
            sphere->SetRadius(0.1f);
            EXPECT_EQ(Physics::CheckBox(Vector3(0), Vector3(0.5f, Card * 0.5f, 0.5f), turn,
                                        1 << SphereLayer),
                      c.overlaps);
            runtime.DestroyImmediate(sphere->gameObject());

            // A capsule lying flat on the sheet, and one standing on it.
            const Vector3 lying = up * (Card * 0.5f + 0.05f + c.gap);
            EXPECT_EQ(Physics::CheckCapsule(lying - along * 0.3f, lying + along * 0.3f, 0.05f),
                      c.overlaps);
            const Vector3 foot = up * (Card * 0.5f + 0.05f + c.gap);
            EXPECT_EQ(Physics::CheckCapsule(foot, foot + up * 0.5f, 0.05f), c.overlaps);
            // And across the sheet's edge, where the closest feature is the edge itself.
            const Vector3 beyondEdge = along * (0.5f + 0.05f + c.gap);
            EXPECT_EQ(Physics::CheckCapsule(beyondEdge - up * 0.3f, beyondEdge + up * 0.3f, 0.05f),
                      c.overlaps);
        }
        runtime.DestroyImmediate(runtime.ActiveScene().Roots().back());
    }
}

TEST_F(OverlapExactnessTest, CapsuleColliderAgainstAQueryBox) {
    auto* capsule =
        ::Test::MakeCollider<CapsuleCollider>("Peanut", Vector3(0), QuatFromEuler({0, 30, 0}));
    capsule->SetRadius(0.05f);
    capsule->SetHeight(0.4f);
    capsule->SetDirection(2);
    // Standing capsule along local z; a box below it, touching its side.
    EXPECT_FALSE(
        Physics::CheckBox(Vector3(0, -0.05f - Card * 0.5f, 0), Vector3(1, Card * 0.5f, 1)));
    EXPECT_TRUE(
        Physics::CheckBox(Vector3(0, -0.0495f - Card * 0.5f, 0), Vector3(1, Card * 0.5f, 1)));
    // Beyond its end cap along local z: the cap is at 0.2 from the centre.
    const Vector3 axis = capsule->transform()->Forward();
    EXPECT_FALSE(Physics::CheckBox(axis * (0.2f + 0.001f + 0.1f), Vector3(0.1f),
                                   capsule->transform()->Rotation()));
    EXPECT_TRUE(Physics::CheckBox(axis * (0.2f - 0.0005f + 0.1f), Vector3(0.1f),
                                  capsule->transform()->Rotation()));
}

TEST_F(OverlapExactnessTest, IrregularHullUsesItsOwnFaces) {
    // A wedge: its sloped face is not parallel to any box face.
    const std::vector<Vector3> wedge{{0, 0, 0}, {1, 0, 0}, {0, 1, 0},
                                     {0, 0, 1}, {1, 0, 1}, {0, 1, 1}};
    auto* hull = ::Test::MakeCollider<MeshCollider>("Wedge", Vector3(0));
    hull->SetPoints(wedge);
    const Vector3 slope = glm::normalize(Vector3(1, 1, 0));
    const Quaternion facing =
        LookRotation(Vector3(0, 0, 1), slope); // local y along the slope normal
    const Vector3 onSlope(0.5f, 0.5f, 0.5f);
    const Vector3 half(0.2f, Card * 0.5f, 0.2f);
    EXPECT_FALSE(Physics::CheckBox(onSlope + slope * (Card * 0.5f), half, facing));
    EXPECT_FALSE(Physics::CheckBox(onSlope + slope * (Card * 0.5f + 0.001f), half, facing));
    EXPECT_TRUE(Physics::CheckBox(onSlope + slope * (Card * 0.5f - 0.0005f), half, facing));
}

} // namespace
