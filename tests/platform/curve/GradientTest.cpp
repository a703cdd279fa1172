/*
 * Checks gradients that hold colour keys and alpha keys in two independent lists. Evaluate blends
 * linearly within each list, holds the end keys outside their times, and puts the two results
 * together.
 */
#include "platform/curve/Gradient.h"

#include "support/JsonReflect.h"

#include <gtest/gtest.h>

using Engine::Color;
using Engine::Gradient;

namespace {

void ExpectColorNear(const Color& actual, const Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

} // namespace

TEST(Gradient, BlendsColourAndAlphaKeysSeparatelyAndHoldsTheEnds) {
    const Gradient gradient({{Color(1, 0, 0), 0.2f}, {Color(0, 0, 1), 0.6f}},
                            {{1, 0}, {0, 0.5f}, {0.5f, 1}});
    ExpectColorNear(gradient.Evaluate(0), {1, 0, 0, 1});
    // Time 0.4 is halfway between the colour keys at 0.2 and 0.6, but four fifths of the way from
    // alpha 1 to 0, hence 0.2.
    ExpectColorNear(gradient.Evaluate(0.4f), {0.5f, 0, 0.5f, 0.2f});
    ExpectColorNear(gradient.Evaluate(0.75f), {0, 0, 1, 0.25f});
    ExpectColorNear(gradient.Evaluate(2), {0, 0, 1, 0.5f});
}

TEST(Gradient, WithoutKeysReadsOpaqueWhite) {
    EXPECT_EQ(Gradient().Evaluate(0.3f), Color::White());
    // A single key applies at any time, and the missing colour list still reads white.
    const Gradient alphaOnly({}, {{0.25f, 0}});
    EXPECT_EQ(alphaOnly.Evaluate(0.3f), Color(1, 1, 1, 0.25f));
}

TEST(Gradient, ReflectReadsUnsortedKeys) {
    const auto gradient = ReadReflected<Gradient>(R"({
        "colorKeys": [{"color": {"r": 0, "g": 1, "b": 0, "a": 1}, "time": 1},
                      {"color": {"r": 1, "g": 0, "b": 0, "a": 1}, "time": 0}],
        "alphaKeys": [{"alpha": 1, "time": 0}]})");
    ASSERT_EQ(gradient.ColorKeys().size(), 2u);
    EXPECT_FLOAT_EQ(gradient.ColorKeys()[0].time, 0.f);
    ExpectColorNear(gradient.Evaluate(0.5f), {0.5f, 0.5f, 0, 1});
}
