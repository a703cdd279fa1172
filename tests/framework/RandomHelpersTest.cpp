/*
 * Pins down how many random values the helpers draw and in what order, for both the shared engine
 * source and the seeded system generator. The expected result is computed from raw draws, then the
 * helper runs from the same starting state, reached by restoring a copy, seeding again or using a
 * twin generator. Changing the order or number of draws in a helper breaks these tests even when
 * its results stay evenly spread, because seeded sequences would then come out differently.
 */
#include "framework/RandomHelpers.h"

#include "framework/RandomState.h"
#include "platform/random/Random.h"

#include <gtest/gtest.h>

namespace Zarel::Base {
namespace {

// The expectations are rebuilt from the same draws, so they do not depend on which numbers this
// seed gives.
constexpr std::uint32_t seed = 2024;

// Each helper must draw exactly what its steps say, in that order: the expected
// value is rebuilt from raw draws of the same seed.
class EngineRandomHelperTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Random::InitState(seed); }
    // Puts the shared source back to where SetUp left it, so that the helper meets the same values
    // as the raw draws.
    static void Replay() { Engine::Random::InitState(seed); }
};

TEST_F(EngineRandomHelperTest, SignAndBoolUseOneValue) {
    for (int i = 0; i < 50; ++i) {
        const Engine::RandomGenerator before = Engine::Random::Shared();
        const float value = Engine::Random::Value();
        const Engine::RandomGenerator after = Engine::Random::Shared();
        // Exactly 0.5 counts as positive here, while Bool below needs more than 0.5.
        const float sign = value - 0.5f >= 0.0f ? 1.0f : -1.0f;

        Engine::Random::Shared() = before;
        EXPECT_EQ(EngineRandomHelper::Sign(), sign);
        Engine::Random::Shared() = before;
        EXPECT_EQ(EngineRandomHelper::SignAsInt(), static_cast<int>(sign));
        Engine::Random::Shared() = before;
        EXPECT_EQ(EngineRandomHelper::Bool(), value > 0.5f);
        // Equal states show that Bool, the last helper run, drew exactly one value.
        EXPECT_TRUE(Testing::SameState(Engine::Random::Shared(), after));
    }
}

TEST_F(EngineRandomHelperTest, SignedRangeDrawsTheSignFirst) {
    for (int i = 0; i < 20; ++i) {
        const Engine::RandomGenerator before = Engine::Random::Shared();
        const float sign = Engine::Random::Value() - 0.5f >= 0.0f ? 1.0f : -1.0f;
        const float magnitude = Engine::Random::Range(2.0f, 3.0f);
        Engine::Random::Shared() = before;
        EXPECT_EQ(EngineRandomHelper::SignedRange(2.0f, 3.0f), sign * magnitude);
    }
}

TEST_F(EngineRandomHelperTest, VectorRangeDrawsXThenYThenZ) {
    // Separate statements fix the order x, y, z; C++ leaves the order of evaluating function
    // arguments open, so drawing inside one constructor call could mix up the axes.
    const float x = Engine::Random::Range(0.0f, 1.0f);
    const float y = Engine::Random::Range(10.0f, 11.0f);
    const float z = Engine::Random::Range(100.0f, 101.0f);
    Replay();
    const glm::vec3 drawn = EngineRandomHelper::Range({0, 10, 100}, {1, 11, 101});
    EXPECT_EQ(drawn, glm::vec3(x, y, z));
}

TEST(SystemRandomExtensions, EachHelperUsesOneDouble) {
    Engine::SystemRandom reference(11);
    Engine::SystemRandom random(11);
    for (int i = 0; i < 50; ++i) {
        // Declarators are initialised from left to right, so a to e are five successive draws, one
        // for each helper called below.
        const double a = reference.NextDouble(), b = reference.NextDouble(),
                     c = reference.NextDouble(), d = reference.NextDouble(),
                     e = reference.NextDouble();
        EXPECT_EQ(SystemRandomExtensions::NextFloat(random), static_cast<float>(a));
        EXPECT_EQ(SystemRandomExtensions::NextFloat(random, -2.0f, 6.0f),
                  static_cast<float>(-2.0 + 8.0 * b));
        // A draw of exactly 0.5 falls on the positive side here, and NextBool answers true for it.
        EXPECT_EQ(SystemRandomExtensions::NextSign(random), c < 0.5 ? -1.0f : 1.0f);
        EXPECT_EQ(SystemRandomExtensions::NextSignAsInt(random), d < 0.5 ? -1 : 1);
        EXPECT_EQ(SystemRandomExtensions::NextBool(random), e >= 0.5);
    }
}

TEST(RandomIndex, PrefersTheSeededGenerator) {
    Engine::Random::InitState(seed);
    const Engine::RandomGenerator shared = Engine::Random::Shared();
    Engine::SystemRandom reference(5);
    Engine::SystemRandom random(5);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(RandomIndex(3, 9, &random), reference.Next(3, 9));
    EXPECT_TRUE(Testing::SameState(Engine::Random::Shared(), shared))
        << "the shared source must not move when a seeded generator is given";
}

} // namespace
} // namespace Zarel::Base
