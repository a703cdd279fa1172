/*
 * Covers the conversion of layer numbers into bit masks, for one layer, for lists and for a list
 * that is absent. An absent list is logged and yields an empty mask.
 */
#include "framework/Layers.h"

#include "platform/log/Log.h"

#include <gtest/gtest.h>
#include <vector>

namespace Zarel::Base {
namespace {

TEST(LayerMask, MaskIsOneBitOfTheLowFiveBits) {
    using LayerMaskExtensions::Mask;
    // Being a static_assert, this also requires the mask to be computable at compile time.
    static_assert(Mask(Layers::BoxSide) == 1024);
    EXPECT_EQ(Mask(Layers::Default), 1);
    // Bit 31 is the sign bit, so the mask is a negative int.
    EXPECT_EQ(Mask(31), static_cast<int>(0x80000000u));
    // Only the low five bits count: 32 wraps to bit 0, and 42 - 32 = 10 gives 1024.
    EXPECT_EQ(Mask(32), 1);
    EXPECT_EQ(Mask(42), 1024);
}

TEST(LayerMask, GetMaskSetsTheListedBits) {
    struct Case {
        std::vector<int> layers;
        int mask;
    };
    // 66560 is 65536 + 1024, bits 16 and 10. Bits are combined and not added, so layer 10 given
    // twice is still 1024. Lists skip numbers outside 0 to 31, so -1 and 32 leave only bit 5,
    // whereas Mask alone wraps 32 round.
    const Case cases[] = {
        {{Layers::Item, Layers::BoxSide}, 66560}, {{}, 0}, {{10, 10}, 1024}, {{-1, 32, 5}, 32},
        {{31}, static_cast<int>(0x80000000u)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LayerMaskHelper::GetMask(c.layers), c.mask);
        EXPECT_EQ(LayerMaskHelper::GetMaskExcluding(c.layers), ~c.mask);
    }
    EXPECT_EQ(LayerMaskHelper::GetMask({16, 10}), 66560);
    EXPECT_EQ(LayerMaskHelper::GetMaskExcluding({16, 10}), ~66560);
}

TEST(LayerMask, MissingListIsLoggedAndMatchesNothing) {
    Engine::LogCapture log;
    EXPECT_EQ(LayerMaskHelper::GetMask(static_cast<const std::vector<int>*>(nullptr)), 0);
    // The result is 0 and not its complement, which would match every layer; an empty list, by
    // contrast, excludes nothing and gives ~0.
    EXPECT_EQ(LayerMaskHelper::GetMaskExcluding(static_cast<const std::vector<int>*>(nullptr)), 0);
    ASSERT_EQ(log.Errors().size(), 2u);
    EXPECT_TRUE(log.Contains("\"layers\""));

    const std::vector<int> present{Layers::Item};
    EXPECT_EQ(LayerMaskHelper::GetMask(&present), 1 << 16);
    EXPECT_EQ(LayerMaskHelper::GetMaskExcluding(&present), ~(1 << 16));
    EXPECT_EQ(log.Errors().size(), 2u);
}

} // namespace
} // namespace Zarel::Base
