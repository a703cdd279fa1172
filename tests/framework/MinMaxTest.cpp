/*
 * Exercises a float range from construction through changes, queries, random values, text and
 * JSON. The constructors put the ends in order, and the other operations build on that, except for
 * the range of an empty array, whose ends are deliberately crossed.
 */
#include "framework/MinMax.h"

#include "platform/log/Log.h"
#include "platform/random/Random.h"

#include <gtest/gtest.h>
#include <limits>
#include <nlohmann/json.hpp>
#include <vector>

namespace Zarel::Base {
namespace {

void ExpectRange(const MinMax& range, float min, float max) {
    EXPECT_FLOAT_EQ(range.min, min);
    EXPECT_FLOAT_EQ(range.max, max);
}

TEST(MinMax, EndsInEitherOrder) {
    ExpectRange(MinMax(5, 2), 2, 5);
    ExpectRange(MinMax(2, 5), 2, 5);
    ExpectRange(MinMax(std::vector<float>{3, -1, 7, 0}), -1, 7);
}

TEST(MinMax, ExpandAndOffsetChangeInPlace) {
    MinMax range(5, 2);
    // The amount is the total widening, split between the ends: 2 to 5 expanded by 2 becomes 1 to
    // 6. The call returns the new range and also changes the object, which the next line confirms.
    ExpectRange(range.Expand(2), 1, 6);
    ExpectRange(range, 1, 6);

    MinMax shifted(2, 5);
    ExpectRange(shifted.Offset(-1), 1, 4);
    ExpectRange(shifted, 1, 4);
}

TEST(MinMax, EmptyArrayContainsNothing) {
    // The ends start at the opposite float limits, as before a search for the smallest and largest
    // element. No value can be both above the first and below the second.
    const MinMax range{std::span<const float>()};
    EXPECT_GT(range.min, range.max);
    EXPECT_FLOAT_EQ(range.min, std::numeric_limits<float>::max());
    EXPECT_FLOAT_EQ(range.max, -std::numeric_limits<float>::max());
    for (const float value : {0.0f, -1e30f, 1e30f, std::numeric_limits<float>::max()})
        EXPECT_FALSE(range.Contains(value)) << value;
}

TEST(MinMax, ContainsBothEnds) {
    const MinMax range(2, 5);
    struct Case {
        float value;
        bool inside;
    };
    for (const Case c :
         {Case{2, true}, Case{5, true}, Case{3.5f, true}, Case{1.999f, false}, Case{5.001f, false}})
        EXPECT_EQ(range.Contains(c.value), c.inside) << c.value;
}

TEST(MinMax, ScaledValueIsNotClamped) {
    const MinMax range(0, 10);
    // The fraction is applied as min + t * (max - min), so 1.5 on 0 to 10 gives 15, beyond the
    // upper end.
    EXPECT_FLOAT_EQ(range.GetScaledValue(1.5f), 15);
    EXPECT_FLOAT_EQ(range.GetScaledValue(-0.5f), -5);
    EXPECT_FLOAT_EQ(range.GetScaledValue(0.25f), 2.5f);
}

TEST(MinMax, ClampLimitsToTheRange) {
    const MinMax range(2, 5);
    EXPECT_FLOAT_EQ(range.Clamp(1), 2);
    EXPECT_FLOAT_EQ(range.Clamp(9), 5);
    EXPECT_FLOAT_EQ(range.Clamp(3), 3);
}

TEST(MinMax, RandomValueStaysInside) {
    Engine::Random::InitState(7);
    const MinMax range(2, 5);
    for (int i = 0; i < 200; ++i)
        EXPECT_TRUE(range.Contains(range.GetRandomValue()));
    // A range without width is valid and gives its single value.
    const MinMax point(3, 3);
    EXPECT_FLOAT_EQ(point.GetRandomValue(), 3);
}

TEST(MinMax, TextJoinsTheEnds) {
    EXPECT_EQ(MinMax(5, 2).ToString(), "2 - 5");
    EXPECT_EQ(MinMax(-0.5f, 1.25f).ToString(), "-0.5 - 1.25");
    // The text is the short form of the float, not the longer digits of its exact value.
    EXPECT_EQ(MinMax(0.1f, 0.1f).ToString(), "0.1 - 0.1");
}

TEST(MinMax, JsonKeepsTheAuthoredEnds) {
    const nlohmann::json authored = nlohmann::json::parse(R"({"min": -2, "max": 3.5})");
    const auto range = authored.get<MinMax>();
    ExpectRange(range, -2, 3.5f);
    // The library compares numbers by value, so the authored integer -2 equals the -2.0 written
    // from a float.
    EXPECT_EQ(nlohmann::json(range), authored);
}

TEST(MinMax, BrokenJsonKeepsTheOldRange) {
    Engine::LogCapture log;
    MinMax range(1, 2);
    // Called directly so that it reads into an existing range. The valid max of 3 is not taken
    // over either: one bad end leaves both as they were.
    from_json(nlohmann::json::parse(R"({"min": "low", "max": 3})"), range);
    ExpectRange(range, 1, 2);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_TRUE(log.Contains("\"min\""));
}

} // namespace
} // namespace Zarel::Base
