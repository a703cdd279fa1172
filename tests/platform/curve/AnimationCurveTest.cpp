/*
 * Checks keyframed curves against values worked out by hand. Between two keys a cubic Hermite
 * segment runs from the left key's out tangent to the right key's in tangent, and outside the keys
 * the end values hold. Curves are built from key lists, helpers, AddKey and JSON, then read back
 * through Evaluate and their keys, which are kept in time order.
 */
#include "platform/curve/AnimationCurve.h"

#include "support/JsonReflect.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using Engine::AnimationCurve;
using Engine::Keyframe;

namespace {

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

} // namespace

TEST(AnimationCurve, EvaluatesHermiteBetweenKeysWithTangentsScaledBySegmentLength) {
    // Flat tangents on a unit segment give smoothstep: 3s^2 - 2s^3.
    const AnimationCurve smooth{Keyframe(0, 0), Keyframe(1, 1)};
    // 3 * 0.0625 - 2 * 0.015625 = 0.15625.
    EXPECT_NEAR(smooth.Evaluate(0.25f), 0.15625f, 1e-6f);
    EXPECT_NEAR(smooth.Evaluate(0.5f), 0.5f, 1e-6f);

    // On a segment of length 2 the slopes 3 and -1 become Hermite tangents 6 and -2:
    // at the midpoint 0.5 * 1 + 0.125 * 6 + 0.5 * 5 - 0.125 * -2 = 4.
    const AnimationCurve sloped{Keyframe(2, 1, 0, 3), Keyframe(4, 5, -1, 0)};
    EXPECT_NEAR(sloped.Evaluate(3), 4.f, 1e-5f);
    EXPECT_FLOAT_EQ(sloped.Evaluate(2), 1.f);
    EXPECT_FLOAT_EQ(sloped.Evaluate(4), 5.f);
}

TEST(AnimationCurve, ClampsOutsideItsKeysAndReadsZeroWhenEmpty) {
    const AnimationCurve curve{Keyframe(1, 3), Keyframe(2, 7), Keyframe(3, -1)};
    EXPECT_FLOAT_EQ(curve.Evaluate(-100), 3.f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.999f), 3.f);
    EXPECT_FLOAT_EQ(curve.Evaluate(2), 7.f);
    EXPECT_FLOAT_EQ(curve.Evaluate(3.5f), -1.f);
    // NaN compares false with any key time, yet it has to give a definite result: the first key's
    // value.
    EXPECT_FLOAT_EQ(curve.Evaluate(std::numeric_limits<float>::quiet_NaN()), 3.f);

    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.5f), 0.f);
    EXPECT_FLOAT_EQ(AnimationCurve{Keyframe(5, 2)}.Evaluate(0), 2.f);
}

TEST(AnimationCurve, LinearCurveMatchesLerp) {
    const AnimationCurve curve = AnimationCurve::Linear(0, 2, 4, 10);
    for (float t : {0.f, 0.1f, 0.37f, 0.5f, 0.8f, 0.99f, 1.f})
        EXPECT_NEAR(curve.Evaluate(4 * t), Lerp(2, 10, t), 1e-5f) << "t = " << t;
    // The slope is (10 - 2) / 4 = 2, so at time 1 the value is 2 + 2 * 1 = 4.
    EXPECT_NEAR(curve.EvaluatePrecise(1.0), 4.0, 1e-9);
}

TEST(AnimationCurve, HelpersWithEqualTimesMakeASingleKey) {
    // Two keys at the same time would need a slope divided by zero, so the helpers make one key
    // instead.
    EXPECT_EQ(AnimationCurve::Linear(1, 2, 1, 5).Length(), 1);
    EXPECT_EQ(AnimationCurve::EaseInOut(1, 2, 1, 5).Length(), 1);
    const AnimationCurve constant = AnimationCurve::Constant(0, 2, 4);
    ASSERT_EQ(constant.Length(), 2);
    EXPECT_FLOAT_EQ(constant.Evaluate(1.3f), 4.f);
    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 2, 1);
    // Time 0.5 is a quarter of the 2 s segment, which gives the smoothstep value at 0.25.
    EXPECT_NEAR(ease.Evaluate(0.5f), 0.15625f, 1e-6f);
}

TEST(AnimationCurve, InfiniteTangentHoldsTheLeftValue) {
    // Put into the Hermite formula, infinity would yield no usable number, so such a segment is
    // treated as a step that jumps at the right key.
    const float step = std::numeric_limits<float>::infinity();
    const AnimationCurve curve{Keyframe(0, 1, 0, step), Keyframe(1, 5)};
    EXPECT_FLOAT_EQ(curve.Evaluate(0.99f), 1.f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 5.f);
}

TEST(AnimationCurve, AddKeyKeepsTimeOrderAndRefusesATakenTime) {
    AnimationCurve curve{Keyframe(0, 0), Keyframe(2, 2)};
    // The result is the index where the new key lands, or -1 if its time is taken, in which case
    // the existing key keeps its value.
    EXPECT_EQ(curve.AddKey(1, 10), 1);
    EXPECT_EQ(curve.AddKey(-1, 4), 0);
    EXPECT_EQ(curve.AddKey(2, 99), -1);
    ASSERT_EQ(curve.Length(), 4);
    EXPECT_FLOAT_EQ(curve.Key(3).value, 2.f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 10.f);
}

TEST(AnimationCurve, SmoothTangentsFollowsTheChordOrOneSide) {
    AnimationCurve curve{Keyframe(0, 0), Keyframe(1, 2), Keyframe(3, 3)};
    struct Case {
        float weight;
        float tangent;
    };
    // Incoming slope 2, outgoing 0.5, chord through the neighbours 1.
    for (const Case& c : {Case{0, 1}, Case{1, 0.5f}, Case{-1, 2}, Case{0.5f, 0.75f}}) {
        // Weight 0 takes the chord, 1 the outgoing slope and -1 the incoming one, with a blend
        // between: 0.5 gives 1 + 0.5 * (0.5 - 1) = 0.75.
        curve.SmoothTangents(1, c.weight);
        EXPECT_FLOAT_EQ(curve.Key(1).inTangent, c.tangent) << "weight " << c.weight;
        EXPECT_FLOAT_EQ(curve.Key(1).outTangent, c.tangent) << "weight " << c.weight;
    }
    // An end key has a neighbour on one side only and takes that segment's slope: 2 / 1 here and 1
    // / 2 for the last key.
    curve.SmoothTangents(0, 0);
    EXPECT_FLOAT_EQ(curve.Key(0).outTangent, 2.f);
    curve.SmoothTangents(2, 0);
    EXPECT_FLOAT_EQ(curve.Key(2).inTangent, 0.5f);
    curve.SmoothTangents(7, 0); // out of range: ignored

    // The slope between these would be 5 / 0; the tangent becomes 0 instead.
    AnimationCurve twins{Keyframe(1, 0), Keyframe(1, 5)};
    twins.SmoothTangents(0, 0);
    EXPECT_FLOAT_EQ(twins.Key(0).outTangent, 0.f);
}

TEST(AnimationCurve, ReflectReadsKeysFromContentInAnyOrder) {
    const auto curve = ReadReflected<AnimationCurve>(R"({"keys": [
        {"time": 1, "value": 1, "inTangent": 0, "outTangent": 0},
        {"time": 0, "value": 0, "inTangent": 0, "outTangent": 2}]})");
    ASSERT_EQ(curve.Length(), 2);
    EXPECT_EQ(curve.Key(0), Keyframe(0, 0, 0, 2));
    EXPECT_EQ(curve.Key(1), Keyframe(1, 1));
    // s = 0.5: h00 * 0 + h10 * 2 + h01 * 1 = 0.25 + 0.5.
    EXPECT_NEAR(curve.Evaluate(0.5f), 0.75f, 1e-6f);
}
