/*
 * Checks the angle folding, step rounding and flat look rotation of MiscMath against small tables
 * of worked cases. The functions are called with literal inputs and only their results are
 * compared, so the tests share no state and can run in any order. Most checks inside a loop stream
 * the input into the failure message, since the line number alone would not tell which row broke.
 */
#include "framework/MiscMath.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>
#include <limits>

namespace Zarel::Base {
namespace {

TEST(MiscMath, ShortAngleFoldsOnlyAbove180) {
    struct Case {
        float angle;
        float shortAngle;
    };
    // The fold starts strictly above 180: 180 stays as it is, while 180.5 becomes 180.5 - 360 =
    // -179.5.
    for (const Case c : {Case{270, -90}, Case{180, 180}, Case{180.5f, -179.5f}, Case{0, 0},
                         Case{359, -1}, Case{90, 90}})
        EXPECT_FLOAT_EQ(MiscMath::GetShortAngle(c.angle), c.shortAngle) << c.angle;
}

TEST(MiscMath, RoundToSendsTiesToEven) {
    struct Case {
        float f;
        float step;
        float rounded;
    };
    // A tie goes to the even multiple of the step: 7.5 by 5 is 1.5 steps and 12.5 by 5 is 2.5
    // steps, and both round to 2 steps, which is 10.
    const Case cases[] = {
        {2.5f, 1, 2},  {3.5f, 1, 4},   {-2.5f, 1, -2},      {-3.5f, 1, -4},   {2.6f, 1, 3},
        {7.5f, 5, 10}, {12.5f, 5, 10}, {0.74f, 0.5f, 0.5f}, {0.76f, 0.5f, 1},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(MiscMath::RoundTo(c.f, c.step), c.rounded) << c.f << " by " << c.step;
}

TEST(MiscMath, IntegerRoundingFloorAndCeiling) {
    struct Case {
        float f;
        int step;
        int rounded, floored, ceiled;
    };
    // Floor goes towards minus infinity, not towards zero: -15 by 10 is -1.5 steps, so floor gives
    // -20 and ceiling -10, while the tie rounds to the even -2 steps.
    const Case cases[] = {
        {25, 10, 20, 20, 30}, {35, 10, 40, 30, 40}, {-15, 10, -20, -20, -10},
        {7, 1, 7, 7, 7},      {7.2f, 2, 8, 6, 8},   {-0.5f, 1, 0, -1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MiscMath::RoundToInt(c.f, c.step), c.rounded) << c.f << " by " << c.step;
        EXPECT_EQ(MiscMath::FloorToInt(c.f, c.step), c.floored) << c.f << " by " << c.step;
        EXPECT_EQ(MiscMath::CeilToInt(c.f, c.step), c.ceiled) << c.f << " by " << c.step;
    }
}

TEST(MiscMath, FloatFloorAndCeiling) {
    EXPECT_FLOAT_EQ(MiscMath::FloorTo(0.74f, 0.25f), 0.5f);
    EXPECT_FLOAT_EQ(MiscMath::CeilTo(0.74f, 0.25f), 0.75f);
    EXPECT_FLOAT_EQ(MiscMath::FloorTo(-0.1f, 0.25f), -0.25f);
    EXPECT_FLOAT_EQ(MiscMath::CeilTo(-0.1f, 0.25f), 0.0f);
}

TEST(MiscMath, IntegerResultsSaturateInsteadOfOverflowing) {
    EXPECT_EQ(MiscMath::RoundToInt(3e9f, 1), std::numeric_limits<int>::max());
    EXPECT_EQ(MiscMath::FloorToInt(-3e9f, 1), std::numeric_limits<int>::min());
    // The step count, 1.5e9, still fits a 32-bit int and only its product with the step does not,
    // so limiting the count alone would not be enough.
    EXPECT_EQ(MiscMath::CeilToInt(3e9f, 2), std::numeric_limits<int>::max());
    // In floats 0 / 0 is NaN, which has no defined conversion to int, so a zero step needs a
    // defined answer.
    EXPECT_EQ(MiscMath::RoundToInt(0, 0), 0);
}

TEST(MiscMath, LookRotation2DKeepsForwardAndTurnsUp) {
    struct Case {
        glm::vec2 direction;
        glm::vec3 up;
    };
    // The expected up is the direction at unit length; the zero direction has none and falls back
    // to the unrotated up.
    const Case cases[] = {
        {{0, 1}, {0, 1, 0}},
        {{1, 0}, {1, 0, 0}},
        {{-2, 0}, {-1, 0, 0}},
        {{0, -1}, {0, -1, 0}},
        {{3, 3}, {0.70710678f, 0.70710678f, 0}},
        {{0, 0}, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        const glm::quat rotation = MiscMath::LookRotation2D(c.direction);
        const glm::vec3 forward = rotation * glm::vec3(0, 0, 1);
        const glm::vec3 up = rotation * glm::vec3(0, 1, 0);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(forward[axis], axis == 2 ? 1.0f : 0.0f, 1e-6f);
            EXPECT_NEAR(up[axis], c.up[axis], 1e-6f) << c.direction.x << ", " << c.direction.y;
        }
    }
}

} // namespace
} // namespace Zarel::Base
