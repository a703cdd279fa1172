/*
 * Pins the results of random picks and shuffles together with the number of draws they take, since
 * one draw more or less would shift everything a seeded generator yields afterwards. For the
 * shared generator, a copy of its state is taken before the call and compared afterwards. For a
 * generator passed in, a second one with the same seed serves as the reference.
 */
#include "framework/ArrayExtensions.h"

#include "framework/RandomState.h"
#include "platform/random/Random.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <span>
#include <string>
#include <vector>

namespace Zarel::Base {
namespace {

using Testing::Advanced;
using Testing::SameState;

class ArrayExtensionsTest : public ::testing::Test {
protected:
    // The shared generator outlives a single test, so reseeding makes the sequence independent of
    // which tests ran earlier.
    void SetUp() override { Engine::Random::InitState(99); }
};

TEST_F(ArrayExtensionsTest, EmptyPickAnswersTheDefaultWithoutDrawing) {
    const Engine::RandomGenerator before = Engine::Random::Shared();
    const std::vector<std::string> names;
    const std::vector<int*> pointers;
    EXPECT_EQ(ArrayExtensions::GetRandom(names), "");
    EXPECT_EQ(ListExtensions::GetRandom(pointers), nullptr);
    // Starts at 7 so that the 0 below proves a failed pick overwrites the output with the default
    // value.
    int out = 7;
    EXPECT_FALSE(ArrayExtensions::TryGetRandom(std::vector<int>(), out));
    EXPECT_EQ(out, 0);
    EXPECT_TRUE(SameState(Engine::Random::Shared(), before));

    Engine::SystemRandom seeded(3);
    Engine::SystemRandom untouched(3);
    EXPECT_EQ(ArrayExtensions::GetRandom(names, &seeded), "");
    // Both still stand at the first number of seed 3, so the empty pick left the passed generator
    // alone.
    EXPECT_EQ(seeded.NextDouble(), untouched.NextDouble());
}

TEST_F(ArrayExtensionsTest, PickUsesOneIndexDraw) {
    const std::array<int, 5> values{10, 20, 30, 40, 50};
    for (int i = 0; i < 30; ++i) {
        const Engine::RandomGenerator before = Engine::Random::Shared();
        const int index = Engine::Random::Range(0, 5);
        // The index was drawn only to learn it. Putting the state back lets the pick make the very
        // same draw; without this it would be compared with the draw before it.
        Engine::Random::Shared() = before;
        int picked = 0;
        EXPECT_TRUE(ArrayExtensions::TryGetRandom(values, picked));
        EXPECT_EQ(picked, values[static_cast<std::size_t>(index)]);
        EXPECT_TRUE(SameState(Engine::Random::Shared(), Advanced(before, 1)));
    }

    Engine::SystemRandom reference(8);
    // No rewinding is needed here: two generators of seed 8 run in step, and a single extra draw
    // would separate them for the rest of the loop.
    Engine::SystemRandom seeded(8);
    const std::vector<int> list(values.begin(), values.end());
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(ListExtensions::GetRandom(list, &seeded),
                  list[static_cast<std::size_t>(reference.Next(0, 5))]);
}

TEST_F(ArrayExtensionsTest, ShuffleOfOneElementStillDrawsOnce) {
    const Engine::RandomGenerator before = Engine::Random::Shared();
    std::vector<int> single{42};
    ListExtensions::Shuffle(single);
    EXPECT_EQ(single, std::vector<int>{42});
    // The only slot can swap with nothing but itself, yet the draw is made. A loop that stops
    // before the last slot would give the same list and fail here.
    EXPECT_TRUE(SameState(Engine::Random::Shared(), Advanced(before, 1)));

    Engine::SystemRandom reference(4);
    Engine::SystemRandom seeded(4);
    ArrayExtensions::Shuffle(single, &seeded);
    reference.NextDouble();
    EXPECT_EQ(seeded.NextDouble(), reference.NextDouble());
}

TEST_F(ArrayExtensionsTest, ShuffleSwapsEachSlotWithALaterOne) {
    // The same forward pass written out, against the seeded generator.
    std::vector<int> expected{0, 1, 2, 3, 4, 5, 6, 7};
    Engine::SystemRandom reference(21);
    // The upper bound is exclusive, so slot i swaps with one of i to 7, itself included. Slot 7
    // can draw only 7, which still makes it eight draws in all.
    for (int i = 0; i < 8; ++i)
        std::swap(expected[static_cast<std::size_t>(i)],
                  expected[static_cast<std::size_t>(reference.Next(i, 8))]);

    std::array<int, 8> shuffled{0, 1, 2, 3, 4, 5, 6, 7};
    Engine::SystemRandom seeded(21);
    ArrayExtensions::Shuffle(std::span<int>(shuffled), &seeded);
    EXPECT_TRUE(std::ranges::equal(shuffled, expected));
    EXPECT_EQ(seeded.NextDouble(), reference.NextDouble()) << "one draw per element";
}

TEST_F(ArrayExtensionsTest, ShuffleOfNothingDrawsNothing) {
    const Engine::RandomGenerator before = Engine::Random::Shared();
    std::vector<int> empty;
    ArrayExtensions::Shuffle(empty);
    EXPECT_TRUE(empty.empty());
    EXPECT_TRUE(SameState(Engine::Random::Shared(), before));
}

} // namespace
} // namespace Zarel::Base
