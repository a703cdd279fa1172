/*
 * Checks the opposite test on all sixteen ordered pairs of directions, and fixes the number behind
 * each enumerator.
 */
#include "framework/Direction.h"

#include <gtest/gtest.h>

namespace Zarel::Base {
namespace {

TEST(DirectionHelper, OnlyUpDownAndLeftRightAreOpposite) {
    using enum Direction;
    const Direction all[] = {Up, Down, Left, Right};
    // opposite[a][b], in the order of `all`.
    const bool opposite[4][4] = {
        {false, true, false, false},
        {true, false, false, false},
        {false, false, false, true},
        {false, false, true, false},
    };
    // Both orders of a pair are tried, as is each direction with itself. For example a = 2, b = 3
    // is Left with Right and expects true, while the diagonal expects false.
    for (int a = 0; a < 4; ++a)
        for (int b = 0; b < 4; ++b)
            EXPECT_EQ(DirectionHelper::IsOpposite(all[a], all[b]), opposite[a][b])
                << a << " with " << b;
}

TEST(Direction, ValuesAreStable) {
    EXPECT_EQ(static_cast<int>(Direction::Up), 0);
    EXPECT_EQ(static_cast<int>(Direction::Down), 1);
    EXPECT_EQ(static_cast<int>(Direction::Left), 2);
    EXPECT_EQ(static_cast<int>(Direction::Right), 3);
}

} // namespace
} // namespace Zarel::Base
