#include "framework/Layers.h"

#include <vector>

#include <gtest/gtest.h>

#include "platform/log/Log.h"

namespace Zarel::Base {
namespace {

TEST(Layers, IndicesMatchTheContent) {
    struct Case {
        int layer;
        int index;
    };
    const Case cases[] = {
        {Layers::Default, 0},      {Layers::TransparentFX, 1}, {Layers::Ignore_Raycast, 2}, {Layers::Water, 4},
        {Layers::UI, 5},           {Layers::NoCollision, 6},   {Layers::KillShine, 7},      {Layers::BoxSide, 10},
        {Layers::BoxPartTouch, 11}, {Layers::BoxSideOff, 12},  {Layers::Peanut, 15},        {Layers::Item, 16},
        {Layers::CoinGem, 17},     {Layers::Styrofoam, 20},    {Layers::Container, 21},     {Layers::Rope, 22},
        {Layers::ItemBuildSlot, 25}, {Layers::NineSlot, 26},   {Layers::UiCoinCounter, 30},
    };
    for (const Case& c : cases) EXPECT_EQ(c.layer, c.index);
}

TEST(LayerMask, MaskIsOneBitOfTheLowFiveBits) {
    using LayerMaskExtensions::Mask;
    static_assert(Mask(Layers::BoxSide) == 1024);
    EXPECT_EQ(Mask(Layers::Default), 1);
    EXPECT_EQ(Mask(31), static_cast<int>(0x80000000u));
    EXPECT_EQ(Mask(32), 1);
    EXPECT_EQ(Mask(42), 1024);
}

TEST(LayerMask, GetMaskSetsTheListedBits) {
    struct Case {
        std::vector<int> layers;
        int mask;
    };
    const Case cases[] = {
        {{Layers::Item, Layers::BoxSide}, 66560},
        {{}, 0},
        {{10, 10}, 1024},
        {{-1, 32, 5}, 32},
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
