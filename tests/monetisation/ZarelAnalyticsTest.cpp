/*
 * Checks how event names are formatted and which events reach the SDK. The formatting helpers are
 * called as static functions and need no setup. The other tests build an Sdk, put it in scope,
 * drive an analytics object and read back what the Sdk recorded. The Scope is declared after the
 * Sdk it refers to, so it is destroyed first.
 */
#include "monetisation/ZarelAnalytics.h"

#include "monetisation/ZarelAnalyticsDummy.h"
#include "monetisation/ZarelAnalyticsNubo.h"
#include "platform/sdk/Sdk.h"

#include <climits>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Zarel {
namespace {

using ::testing::IsEmpty;
using ::testing::SizeIs;

TEST(ZarelAnalytics, LevelToStringWritesTheNumberAsIs) {
    EXPECT_EQ(ZarelAnalytics::LevelToString(12), "Level_12");
    EXPECT_EQ(ZarelAnalytics::LevelToString(1), "Level_1");
    EXPECT_EQ(ZarelAnalytics::LevelToString(0), "Level_0");
}

TEST(ZarelAnalytics, PaddedNumbersHaveAMinimumNotAMaximumOfDigits) {
    EXPECT_EQ(ZarelAnalytics::PaddedNumber(7, 3), "007");
    EXPECT_EQ(ZarelAnalytics::PaddedNumber(100, 3), "100");
    EXPECT_EQ(ZarelAnalytics::PaddedNumber(1000, 3), "1000");
    EXPECT_EQ(ZarelAnalytics::PaddedNumber(1, 2), "01");
    EXPECT_EQ(ZarelAnalytics::PaddedNumber(0, 2), "00");
    // The minus sign does not count towards the width: -5 at width 3 still gets three digits.
    EXPECT_EQ(ZarelAnalytics::PaddedNumber(-5, 3), "-005");
    // Negating INT_MIN overflows an int, so the digits must be found some other way.
    EXPECT_EQ(ZarelAnalytics::PaddedNumber(INT_MIN, 3), "-2147483648");
}

TEST(ZarelAnalyticsNubo, PassesTheLevelOnlyWhenOneStarts) {
    Engine::Sdk sdk;
    Engine::Sdk::Scope scope(sdk);
    ZarelAnalyticsNubo analytics;
    analytics.OnLevelStarted(5);
    analytics.TrackDesignEvent("Clicks:Level_5:Correct", 14.0f);
    // The 99 and 42 differ from the started level on purpose: both events must carry the
    // remembered 5, which completing a level does not clear.
    analytics.OnLevelCompleted(99, 3);
    analytics.OnLevelFailed(42);

    const auto& events = sdk.analytics.Events();
    ASSERT_THAT(events, SizeIs(4));
    EXPECT_EQ(events[1].name, "Clicks:Level_5:Correct");
    EXPECT_EQ(events[1].value, 14.0f);
    EXPECT_EQ(events[2].kind, Engine::AnalyticsEventKind::LevelCompleted);
    EXPECT_EQ(events[2].level, 5);
    EXPECT_EQ(events[3].kind, Engine::AnalyticsEventKind::LevelFailed);
    EXPECT_EQ(events[3].level, 5);
}

TEST(ZarelAnalyticsDummy, NothingReachesTheSdk) {
    Engine::Sdk sdk;
    Engine::Sdk::Scope scope(sdk);
    ZarelAnalyticsDummy analytics;
    analytics.OnLevelStarted(1);
    analytics.OnLevelCompleted(1);
    analytics.TrackDesignEvent("House:RoomOpen_01", 0.0f);
    EXPECT_THAT(sdk.analytics.Events(), IsEmpty());
}

} // namespace
} // namespace Zarel
