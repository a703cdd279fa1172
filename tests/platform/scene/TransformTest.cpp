/*
 * Compares the world matrix, rotation and position that a transform reports with the same values
 * worked out again from local values up the parent chain. One test applies a row of changes to a
 * child, to its ancestors and to the parent link, and reads the pose before each change so that a
 * stale kept value would show. The comparisons are exact, so the helpers have to multiply in the
 * order the engine does.
 */
#include "support/EngineTest.h"

#include <functional>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// The world matrix of `t` from its local values alone, as if nothing were kept.
Matrix4 Afresh(const Transform* t) {
    const Matrix4 local = TRS(t->LocalPosition(), t->LocalRotation(), t->LocalScale());
    // Recurses to the root with the parent on the left: for c under p under g the result is (g *
    // p) * c. Grouping the products otherwise could round differently and upset the exact
    // comparison.
    return t->Parent() ? Afresh(t->Parent()) * local : local;
}

Quaternion AfreshRotation(const Transform* t) {
    // Multiplies the rotations alone instead of taking them out of the matrix, so scale plays no
    // part.
    return t->Parent() ? AfreshRotation(t->Parent()) * t->LocalRotation() : t->LocalRotation();
}

class TransformTest : public Test::EngineTest {};

// A transform keeps its world matrix and rotation once read; every change up its
// chain must still show in the next read, bit for bit the value read afresh.
TEST_F(TransformTest, AWorldPoseOnceReadFollowsEveryChangeUpTheChain) {
    GameObject* grandparent = Make("Grandparent");
    GameObject* parent = Make("Parent", grandparent->transform());
    GameObject* other = Make("Other");
    Transform* child = Make("Child", parent->transform())->transform();
    child->SetLocalPosition({0.5f, 0, 1});
    other->transform()->SetPosition({4, 0, 0});
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // The order matters, as each change works on the state the earlier ones left: turning the new
    // parent affects the child only because the change before it moved the child there.
    const std::vector<Change> changes{
        {"the grandparent moves",
         [&] {
             grandparent->transform()->SetPosition({1, 2, 3});
         }},
        {"the parent turns",
         [&] { parent->transform()->SetLocalRotation(AngleAxis(40, Vector3(0, 1, 0))); }},
        {"the grandparent grows", [&] { grandparent->transform()->SetLocalScale(Vector3(2)); }},
        {"the child itself turns",
         [&] { child->SetLocalRotation(AngleAxis(-25, Vector3(1, 0, 0))); }},
        {"the child moves under another object",
         [&] { child->SetParent(other->transform(), false); }},
        {"its new parent turns",
         [&] { other->transform()->SetRotation(AngleAxis(90, Vector3(0, 0, 1))); }},
        {"the child goes back, keeping its world pose",
         [&] { child->SetParent(parent->transform()); }},
        {"the child leaves every parent", [&] { child->SetParent(nullptr); }},
    };
    for (const Change& change : changes) {
        (void)child->Position();
        (void)child->Rotation();
        change.apply();
        EXPECT_EQ(child->LocalToWorldMatrix(), Afresh(child)) << "after " << change.what;
        EXPECT_EQ(child->Rotation(), AfreshRotation(child)) << "after " << change.what;
        // The w of 1 lets the parent's translation count. A root has no parent matrix, so its
        // local position is its world position.
        const Vector3 position =
            child->Parent() ? Vector3(Afresh(child->Parent()) * Vector4(child->LocalPosition(), 1))
                            : child->LocalPosition();
        EXPECT_EQ(child->Position(), position) << "after " << change.what;
    }
}

} // namespace
