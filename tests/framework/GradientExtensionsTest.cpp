/*
 * Reverses a gradient and checks the result twice, first key by key and then by sampling both
 * gradients at mirrored times.
 */
#include "framework/GradientExtensions.h"

#include <gtest/gtest.h>

using Engine::Color;
using Engine::Gradient;
using Engine::GradientAlphaKey;
using Engine::GradientColorKey;

TEST(GradientExtensions, ReverseMirrorsEveryKeyInReversedOrder) {
    const Gradient gradient({{Color(1, 0, 0), 0}, {Color(0, 1, 0), 0.25f}, {Color(0, 0, 1), 1}},
                            {{1, 0.1f}, {0, 0.7f}});
    const Gradient reversed = Zarel::Base::GradientExtensions::Reverse(gradient);

    // A key at time t moves to 1 - t, so 0.25 becomes 0.75. The list order is turned round as
    // well, which keeps the times ascending.
    const std::vector<GradientColorKey> colors{
        {Color(0, 0, 1), 0}, {Color(0, 1, 0), 0.75f}, {Color(1, 0, 0), 1}};
    EXPECT_EQ(reversed.ColorKeys(), colors);
    ASSERT_EQ(reversed.AlphaKeys().size(), 2u);
    EXPECT_FLOAT_EQ(reversed.AlphaKeys()[0].alpha, 0.f);
    // The alpha keys at 0.7 and 0.1 land on 0.3 and 0.9; the tolerance absorbs the rounding of the
    // float subtraction.
    EXPECT_NEAR(reversed.AlphaKeys()[0].time, 0.3f, 1e-6f);
    EXPECT_NEAR(reversed.AlphaKeys()[1].time, 0.9f, 1e-6f);

    for (float t : {0.f, 0.1f, 0.4f, 0.8f, 1.f}) {
        const Color forward = gradient.Evaluate(1 - t);
        const Color backward = reversed.Evaluate(t);
        EXPECT_NEAR(backward.r, forward.r, 1e-5f) << t;
        EXPECT_NEAR(backward.g, forward.g, 1e-5f) << t;
        EXPECT_NEAR(backward.a, forward.a, 1e-5f) << t;
    }
}
