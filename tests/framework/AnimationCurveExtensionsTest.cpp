#include "framework/AnimationCurveExtensions.h"

#include "platform/log/Log.h"

#include <gtest/gtest.h>

using Engine::AnimationCurve;
using Engine::Keyframe;
namespace Curves = Zarel::Base::AnimationCurveExtensions;

namespace {

// Hermite keys (0, 0, slope 0) and (1, 1, slope 2) trace exactly y = x^2 on [0, 1].
AnimationCurve Square() {
    return AnimationCurve{Keyframe(0, 0, 0, 0), Keyframe(1, 1, 2, 2)};
}

} // namespace

TEST(AnimationCurveExtensions, KeyTimesAndDuration) {
    const AnimationCurve curve{Keyframe(0.5f, 1), Keyframe(2, 0), Keyframe(1.25f, 3)};
    EXPECT_FLOAT_EQ(Curves::GetMinTime(curve), 0.5f);
    EXPECT_FLOAT_EQ(Curves::GetMaxTime(curve), 2.f);
    EXPECT_FLOAT_EQ(Curves::GetDuration(curve), 1.5f);
    EXPECT_FLOAT_EQ(Curves::GetDuration(AnimationCurve()), 0.f);
}

TEST(AnimationCurveExtensions, IntegrateOfALinearCurveIsExact) {
    const AnimationCurve line = AnimationCurve::Linear(0, 1, 2, 5); // y = 1 + 2x
    EXPECT_NEAR(Curves::Integrate(line, 0, 2, 4), 6.f, 1e-5f);
    EXPECT_NEAR(Curves::Integrate(line, 0.5f, 1.5f, 1), 3.f, 1e-5f);
    EXPECT_NEAR(Curves::Integrate(line, 2, 0, 3), -6.f, 1e-5f);
    // Beyond the keys the curve holds its last value.
    EXPECT_NEAR(Curves::Integrate(line, 2, 3, 5), 5.f, 1e-5f);
}

TEST(AnimationCurveExtensions, IntegrateFollowsTheTrapezoidRule) {
    // Two slices of x^2 over [0, 1]: 0.5 * (0 / 2 + 1 / 2 + 0.25) = 0.375.
    EXPECT_NEAR(Curves::Integrate(Square(), 0, 1, 2), 0.375f, 1e-6f);
    EXPECT_NEAR(Curves::Integrate(Square(), 0, 1, 1000), 1.f / 3, 1e-6f);
}

TEST(AnimationCurveExtensions, IntegrateWithoutSlicesLogsAndUsesOne) {
    Engine::LogCapture log;
    EXPECT_NEAR(Curves::Integrate(Square(), 0, 1, 0), 0.5f, 1e-6f);
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST(AnimationCurveExtensions, DifferentiateInsideAndAtTheEndsOfTheKeyRange) {
    EXPECT_NEAR(Curves::Differentiate(Square(), 0.5f), 1.f, 1e-4f);
    EXPECT_NEAR(Curves::Differentiate(Square(), 0.25f), 0.5f, 1e-4f);
    // At the ends the difference is one-sided, so it still sees the curve's slope.
    EXPECT_NEAR(Curves::Differentiate(Square(), 1), 2.f, 1e-4f);
    EXPECT_NEAR(Curves::Differentiate(Square(), 0), 0.f, 1e-4f);
    // An explicit window wider than the keys sees the held value outside them.
    EXPECT_NEAR(Curves::Differentiate(Square(), 1, 0, 5), 1.f, 1e-4f);
}

TEST(AnimationCurveExtensions, DifferentiateOverAnEmptyWindowIsZero) {
    EXPECT_FLOAT_EQ(Curves::Differentiate(AnimationCurve{Keyframe(1, 4)}, 1), 0.f);
    EXPECT_FLOAT_EQ(Curves::Differentiate(Square(), 3), 0.f);
    EXPECT_FLOAT_EQ(Curves::Differentiate(Square(), 0.5f, 0.5f, 0.5f), 0.f);
}

TEST(AnimationCurveExtensions, PointSlopesSampleTheUnitRange) {
    const std::vector<float> slopes = Curves::GetPointSlopes(Square(), 4);
    ASSERT_EQ(slopes.size(), 4u);
    for (std::size_t i = 0; i < slopes.size(); ++i)
        EXPECT_NEAR(slopes[i], 2 * static_cast<float>(i) / 4, 1e-4f) << i;
    EXPECT_TRUE(Curves::GetPointSlopes(Square(), 0).empty());
}

TEST(AnimationCurveExtensions, DerivativeOfASquareIsALine) {
    const AnimationCurve raw = Curves::Derivative(Square(), 10, 0);
    EXPECT_EQ(raw.Length(), 10);

    // The slopes lie on one line, so any tolerance leaves only its end points.
    const AnimationCurve simplified = Curves::Derivative(Square(), 10, 0.01f);
    ASSERT_EQ(simplified.Length(), 2);
    EXPECT_FLOAT_EQ(simplified.Key(1).time, 0.9f);
    EXPECT_NEAR(simplified.Key(1).value, 1.8f, 1e-4f);
    for (const AnimationCurve* curve : {&raw, &simplified})
        for (float x : {0.f, 0.15f, 0.5f, 0.85f})
            EXPECT_NEAR(curve->Evaluate(x), 2 * x, 1e-3f) << x;
}
