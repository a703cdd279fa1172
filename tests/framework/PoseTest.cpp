/*
 * Checks that the constructors of the pose records put their arguments into the matching fields,
 * and that a box built without a rotation is upright.
 */
#include "framework/OrientedBox.h"
#include "framework/PositionAndRotation.h"
#include "framework/Prs.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

namespace Zarel::Base {
namespace {

// Three different components, so a turn that swaps or flips axes would show.
const glm::vec3 probe(1, 2, 3);

TEST(Poses, ValueConstructorsKeepEachField) {
    const glm::quat turn = glm::angleAxis(0.5f, glm::vec3(0, 1, 0));
    const Prs prs({1, 2, 3}, turn, {4, 5, 6});
    EXPECT_EQ(prs.position, glm::vec3(1, 2, 3));
    EXPECT_EQ(prs.rotation, turn);
    EXPECT_EQ(prs.scale, glm::vec3(4, 5, 6));

    const PositionAndRotation pose({1, 2, 3}, turn);
    EXPECT_EQ(pose.position, glm::vec3(1, 2, 3));
    EXPECT_EQ(pose.rotation, turn);

    // Center comes first in the constructor, half extents first in the record.
    const Box turned({1, 2, 3}, {0.5f, 0.25f, 0.125f}, turn);
    // Centre and half extents have the same type, so only their different values can reveal
    // swapped arguments.
    EXPECT_EQ(turned.center, glm::vec3(1, 2, 3));
    EXPECT_EQ(turned.halfExtents, glm::vec3(0.5f, 0.25f, 0.125f));
    EXPECT_EQ(turned.rotation, turn);
    const Box upright({1, 2, 3}, {0.5f, 0.25f, 0.125f});
    EXPECT_EQ(upright.rotation * probe, probe);
}

} // namespace
} // namespace Zarel::Base
