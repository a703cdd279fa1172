/*
 * Checks the easing functions as pure maps from time to value: exact ends, known points, overshoot
 * and lookup by name. The loops over AllEases() cover a newly listed ease too, while the curve
 * values are written out by hand.
 */
#include "platform/tween/Ease.h"

#include "platform/log/Log.h"

#include <gtest/gtest.h>

using Engine::Ease;
using Engine::EvaluateEase;

TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOneExactly) {
    EXPECT_EQ(Engine::AllEases().size(), 31u);
    for (Ease ease : Engine::AllEases()) {
        const auto name = Engine::EaseName(ease);
        EXPECT_EQ(EvaluateEase(ease, 0), 0.f) << name;
        EXPECT_EQ(EvaluateEase(ease, 1), 1.f) << name;
        // Times outside 0 to 1 are clamped, so overshoot can come from the curve but not from a
        // late time.
        EXPECT_EQ(EvaluateEase(ease, -0.5f), 0.f) << name;
        EXPECT_EQ(EvaluateEase(ease, 1.5f), 1.f) << name;
        // Close to the ends the curve meets them: no ease jumps at either end.
        EXPECT_NEAR(EvaluateEase(ease, 1e-4f), 0.f, 2e-2f) << name;
        // The tolerance has to allow for the steepest ends. InCirc is still about 0.014 short of 1
        // here, since sqrt(1 - t * t) is about 0.014.
        EXPECT_NEAR(EvaluateEase(ease, 1 - 1e-4f), 1.f, 2e-2f) << name;
    }
}

TEST(Ease, MidpointsOfTheStandardCurves) {
    struct Case {
        Ease ease;
        float t;
        float value;
    };
    // Values follow from the formulas: InOutCubic at 0.75 is 1 - 0.5^3 / 2 = 0.9375, and InExpo at
    // 0.5 is 2^-5 = 0.03125.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},           {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},         {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.75f, 0.9375f},   {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::InOutQuint, 0.25f, 0.015625f}, {Ease::InSine, 0.5f, 0.29289322f},
        {Ease::OutSine, 0.5f, 0.70710677f},   {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InExpo, 0.5f, 0.03125f},       {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.5f, 0.5f},        {Ease::InCirc, 0.6f, 0.2f},
        {Ease::OutBounce, 0.5f, 0.765625f},   {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.5f, 0.5f},      {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::OutElastic, 0.5f, 1.015625f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.value, 1e-5f)
            << Engine::EaseName(c.ease) << " at " << c.t;
}

TEST(Ease, BackAndElasticOvershootInBetween) {
    EXPECT_LT(EvaluateEase(Ease::InBack, 0.3f), 0.f);
    EXPECT_GT(EvaluateEase(Ease::OutBack, 0.7f), 1.f);
    EXPECT_LT(EvaluateEase(Ease::InElastic, 0.9f), 0.f);
}

TEST(Ease, NamesRoundTripAndUnknownNamesReadLinear) {
    for (Ease ease : Engine::AllEases())
        EXPECT_EQ(Engine::EaseFromName(Engine::EaseName(ease)), ease);
    // "Default" is accepted as a name of its own and reads as OutQuad, not as the Linear used for
    // unknown names.
    EXPECT_EQ(Engine::EaseFromName("Default"), Ease::OutQuad);

    Engine::LogCapture log;
    EXPECT_EQ(Engine::EaseFromName("OutBackwards"), Ease::Linear);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_TRUE(log.Contains("OutBackwards"));
    Ease untouched = Ease::InSine;
    // The lookup is case-sensitive, and a failed one leaves the output as it was.
    EXPECT_FALSE(Engine::TryEaseFromName("outback", untouched));
    EXPECT_EQ(untouched, Ease::InSine);
}
