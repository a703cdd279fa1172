/*
 * Feeds points to a trail and asks for positions at a given distance back from the newest one. The
 * points sit in a ring with running distances from the start, so a lookup interpolates between two
 * neighbours, and once the ring is full new points replace the oldest.
 */
#include "framework/Follow.h"

#include "support/EngineTest.h"

using namespace Zarel::Base;

namespace {

class FollowTest : public Test::EngineTest {
protected:
    Follow* trail = Make("Trail")->AddComponent<Follow>();
};

TEST_F(FollowTest, PointsAreFoundByDistanceBackAlongTheTrail) {
    EXPECT_EQ(trail->Capacity(), 1000);
    EXPECT_EQ(trail->GetPositionFromEnd(1), glm::vec3(0)) << "an empty trail";
    trail->AddPosition({0, 0, 0});
    EXPECT_EQ(trail->GetPositionFromEnd(1), glm::vec3(0)) << "a single point";
    trail->AddPosition({1, 0, 0});
    trail->AddPosition({3, 0, 0});
    EXPECT_EQ(trail->RingPoints()[2].distanceFromStart, 3);
    // The points lie at distances 0, 1 and 3. One back from 3 is 2, halfway between the last two
    // points; 2.5 back is 0.5, halfway along the first stretch. Distances past the start stop at
    // the oldest point.
    EXPECT_EQ(trail->GetPositionFromEnd(1), glm::vec3(2, 0, 0));
    EXPECT_EQ(trail->GetPositionFromEnd(0), glm::vec3(3, 0, 0));
    EXPECT_EQ(trail->GetPositionFromEnd(2.5f), glm::vec3(0.5f, 0, 0));
    EXPECT_EQ(trail->GetPositionFromEnd(3), glm::vec3(0, 0, 0));
    EXPECT_EQ(trail->GetPositionFromEnd(50), glm::vec3(0, 0, 0));
    // This adds a stretch of length zero, where dividing by the length would give no usable
    // number.
    trail->AddPosition({3, 0, 0}); // standing still
    EXPECT_EQ(trail->GetPositionFromEnd(0), glm::vec3(3, 0, 0));
    trail->Reset();
    EXPECT_EQ(trail->Index(), -1);
    EXPECT_FALSE(trail->Filled());
}

TEST_F(FollowTest, RingWrapsAndForgetsTheOldestPoints) {
    trail->SetCapacity(4);
    for (int i = 0; i < 4; ++i)
        trail->AddPosition({static_cast<float>(i), 0, 0});
    // Four points occupy all four slots, but the ring counts as filled only after it has wrapped.
    EXPECT_FALSE(trail->Filled());
    EXPECT_EQ(trail->Index(), 3);
    trail->AddPosition({4, 0, 0});
    trail->AddPosition({5, 0, 0});
    EXPECT_TRUE(trail->Filled());
    // The fifth and sixth points went to slots 0 and 1, leaving x = 2 to 5. The index names the
    // newest slot, so 1.5 back from 5 is 3.5.
    EXPECT_EQ(trail->Index(), 1);
    EXPECT_EQ(trail->GetPositionFromEnd(1.5f), glm::vec3(3.5f, 0, 0));
    EXPECT_EQ(trail->GetPositionFromEnd(100), glm::vec3(2, 0, 0)) << "the oldest point kept";
    trail->SetCapacity(0);
    EXPECT_TRUE(log.Contains("at least one point"));
    EXPECT_EQ(trail->Capacity(), 4);
}

} // namespace
