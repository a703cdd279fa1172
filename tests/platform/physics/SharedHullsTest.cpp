/*
 * Equal point lists are expected to give one and the same hull for as long as somebody holds it,
 * and points without a polygon an empty one. The first tests ask SharedHulls directly; the last
 * goes through MeshCollider and Instantiate, where a copy must be free to take other points.
 */
#include "platform/physics/SharedHulls.h"

#include "platform/physics/MeshCollider.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using Engine::Vector3;

// The three low bits of i choose the signs of x, y and z: i = 5 (binary 101) gives (half, -half,
// half).
std::vector<Vector3> Corners(float half) {
    std::vector<Vector3> corners;
    for (int i = 0; i < 8; ++i)
        corners.emplace_back(i & 1 ? half : -half, i & 2 ? half : -half, i & 4 ? half : -half);
    return corners;
}

TEST(SharedHullsTest, EqualPointsShareOneHullWhileItIsHeld) {
    const std::vector<Vector3> points = Corners(0.5f);
    const auto first = Engine::SharedHulls::Of(points);
    // Taken while first is held, so the later check compares with this count and not with a fixed
    // number.
    const std::size_t live = Engine::SharedHulls::LiveCount();
    // A fresh vector with equal values, so a match cannot come from the address of the points.
    EXPECT_EQ(Engine::SharedHulls::Of(std::vector<Vector3>(points)), first);
    EXPECT_NE(Engine::SharedHulls::Of(Corners(0.25f)), first) << "other points, another hull";
    EXPECT_EQ(Engine::SharedHulls::LiveCount(), live) << "the other hull was let go at once";
    EXPECT_FALSE(first->Empty());
}

TEST(SharedHullsTest, PointsThatSpanNoPolygonGiveAnEmptyHull) {
    const std::vector<Vector3> line{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    EXPECT_TRUE(Engine::SharedHulls::Of(line)->Empty());
    EXPECT_TRUE(Engine::SharedHulls::Of({})->Empty());
}

class SharedHullColliderTest : public Test::EngineTest {};

// A copy starts from the original's hull; changing one's points leaves the other's.
TEST_F(SharedHullColliderTest, ACopyWithNewPointsLeavesTheOriginalsShape) {
    Engine::GameObject* original = Make("Original");
    original->AddComponent<Engine::MeshCollider>()->SetPoints(Corners(0.5f));
    Engine::GameObject* copy = Engine::Instantiate(*original);
    auto* copied = copy->GetComponent<Engine::MeshCollider>();
    EXPECT_EQ(copied->Bounds().max, original->GetComponent<Engine::MeshCollider>()->Bounds().max);

    copied->SetPoints(Corners(2.0f));
    EXPECT_DOUBLE_EQ(copied->Bounds().max.x, 2.0);
    EXPECT_DOUBLE_EQ(original->GetComponent<Engine::MeshCollider>()->Bounds().max.x, 0.5);
}

} // namespace
