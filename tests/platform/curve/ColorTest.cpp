/*
 * Checks how colours are parsed from hex text and combined by arithmetic. On malformed text
 * FromHex logs an error and falls back to white, while TryFromHex returns false and leaves its
 * output as it was.
 */
#include "platform/curve/Color.h"

#include "platform/log/Log.h"

#include <gtest/gtest.h>

using Engine::Color;

TEST(Color, FromHexReadsSixAndEightDigitForms) {
    struct Case {
        const char* text;
        Color color;
    };
    // The # is optional, either letter case works, and six digits mean an alpha of 1; hex 80 is
    // 128, so it reads as 128 / 255.
    const Case cases[] = {
        {"#ff8000", {1, 128 / 255.f, 0, 1}},
        {"#FF800080", {1, 128 / 255.f, 0, 128 / 255.f}},
        {"00ff00", {0, 1, 0, 1}},
        {"#000000ff", {0, 0, 0, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Color::FromHex(c.text), c.color) << c.text;
}

TEST(Color, MalformedHexLogsAnErrorAndReadsWhite) {
    for (const char* text : {"", "#", "#ff80", "#ff80001", "#gg0000", "red"}) {
        // A fresh capture for each text, so the single error counted below belongs to that text.
        Engine::LogCapture log;
        EXPECT_EQ(Color::FromHex(text), Color::White()) << text;
        ASSERT_EQ(log.Errors().size(), 1u) << text;
        EXPECT_TRUE(log.Contains("is not a #rrggbb")) << text;
    }
    Color untouched = Color::Black();
    EXPECT_FALSE(Color::TryFromHex("#12345", untouched));
    EXPECT_EQ(untouched, Color::Black());
}

TEST(Color, ArithmeticIsPerChannelAndLerpClampsOnlyWhenAsked) {
    const Color a{0.2f, 0.4f, 0.6f, 1};
    const Color b{1, 0, 0.5f, 0};
    EXPECT_EQ(a * b, Color(0.2f, 0, 0.3f, 0));
    EXPECT_EQ(a + b, Color(1.2f, 0.4f, 1.1f, 1));
    EXPECT_EQ(2.f * b, Color(2, 0, 1, 0));
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 0.25f), Color(0.25f, 0.25f, 0.25f, 1));
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 2), Color::White());
    EXPECT_EQ(Color::LerpUnclamped(Color::Black(), Color::White(), 2), Color(2, 2, 2, 1));
}
