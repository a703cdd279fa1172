/*
 * Checks the UTF-8 decoder against a table of byte sequences, and the font loader and text
 * renderer against files on disk. The rendering tests load a system font and skip themselves where
 * it is not installed. They judge an image by its size and by which pixels hold coverage, with
 * some tolerance, so they do not depend on the exact shape of a glyph.
 */
#include "platform/text/Font.h"

#include "platform/log/Log.h"
#include "support/CaseName.h"
#include "support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

const char* const Comfortaa = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";

// The result is null when the font cannot be loaded, so each caller checks it before use.
std::unique_ptr<Engine::Font> GameFont() {
    return Engine::Font::Load(Comfortaa);
}

// The first and last columns that hold any coverage in the rows [top, bottom).
std::pair<int, int> InkColumns(const Engine::Image& image, int top, int bottom) {
    // The starting values are crossed, so rows without any ink give {width, -1}, with the first
    // column greater than the last.
    int first = image.width, last = -1;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.Pixel(x, y)[3] > 0) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return {first, last};
}

struct Utf8Case {
    const char* name;
    std::string bytes;
    std::vector<char32_t> expected;
};

class DecodeUtf8Test : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(DecodeUtf8Test, DecodesWellFormedTextAndReplacesEachBadByte) {
    EXPECT_EQ(Engine::DecodeUtf8(GetParam().bytes), GetParam().expected);
}

// Each byte that fits no well-formed sequence becomes one U+FFFD of its own: a three-byte sequence
// cut after two bytes gives two, and an overlong or surrogate one gives three. In
// StrayContinuation the literal is split because b is a hexadecimal digit and would otherwise be
// read as part of the \x80 escape.
INSTANTIATE_TEST_SUITE_P(
    Sequences, DecodeUtf8Test,
    ::testing::Values(
        Utf8Case{"Ascii", "Box 1", {U'B', U'o', U'x', U' ', U'1'}},
        Utf8Case{"EveryLength", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x93\xA6", {0xE9, 0x20AC, 0x1F4E6}},
        Utf8Case{"StrayContinuation",
                 "a\x80"
                 "b",
                 {U'a', 0xFFFD, U'b'}},
        Utf8Case{"CutShortAtTheEnd", "a\xE2\x82", {U'a', 0xFFFD, 0xFFFD}},
        Utf8Case{"Overlong", "\xE0\x80\xAF", {0xFFFD, 0xFFFD, 0xFFFD}},
        Utf8Case{"Surrogate", "\xED\xA0\x80", {0xFFFD, 0xFFFD, 0xFFFD}},
        Utf8Case{"NeverALead", "\xFF", {0xFFFD}}),
    Testing::CaseName());

TEST(FontTest, AFileThatIsNoFontIsRefusedWithOneError) {
    Testing::TempFolder folder;
    const auto notAFont = folder.Path() / "label.ttf";
    std::ofstream(notAFont) << "not a font at all";
    // One file exists but holds plain text, the other does not exist. The log capture is made
    // inside the loop so that each file's errors are counted from zero.
    for (const auto& file : {notAFont, folder.Path() / "missing.ttf"}) {
        Engine::LogCapture log;
        EXPECT_EQ(Engine::Font::Load(file), nullptr);
        ASSERT_EQ(log.Errors().size(), 1u);
        // The message must name the file, or a reader of the log could not tell which one was
        // refused.
        EXPECT_NE(log.Errors()[0].find(file.string()), std::string::npos);
    }
}

TEST(FontTest, LinesStackOneLineSpacingApartAndTheWidestSetsTheWidth) {
    const auto font = GameFont();
    if (!font) GTEST_SKIP() << "fonts-comfortaa is not installed";
    const Engine::Image one = font->Render("Open", 32, Engine::TextAlign::Leading);
    const Engine::Image two = font->Render("Open\nthe box", 32, Engine::TextAlign::Leading);
    const Engine::Image three = font->Render("Open\nthe box\nnow", 32, Engine::TextAlign::Leading);
    ASSERT_FALSE(one.Empty());
    // In whole numbers 32 * 9 / 10 is 28, so one line at size 32 must be at least 29 pixels high.
    EXPECT_GT(one.height, 32 * 9 / 10);
    EXPECT_GT(two.height, one.height);
    // The third line must add just as much height as the second did, whatever the first line
    // takes.
    EXPECT_EQ(three.height - two.height, two.height - one.height);
    EXPECT_EQ(two.width, font->Width("the box", 32));
    EXPECT_EQ(two.height, font->Height("Open\nthe box", 32));
    // Twice the size should give about twice the width; asking for 1.9 times leaves room for
    // rounding.
    EXPECT_GT(font->Width("Open", 64), font->Width("Open", 32) * 19 / 10);
}

TEST(FontTest, GlyphsAreWhiteCoverageOnClearPixels) {
    const auto font = GameFont();
    if (!font) GTEST_SKIP() << "fonts-comfortaa is not installed";
    const Engine::Image image = font->Render("Tap", 40, Engine::TextAlign::Centered);
    int opaque = 0, clear = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p = image.Pixel(x, y);
            // The bitwise and of the three bytes is 255 only when each of them is, so even fully
            // clear pixels must be white.
            EXPECT_EQ(p[0] & p[1] & p[2], 255);
            opaque += p[3] == 255;
            clear += p[3] == 0;
        }
    EXPECT_GT(opaque, 0);
    // Partly covered pixels at the edges count in neither sum.
    EXPECT_GT(clear, opaque);
}

TEST(FontTest, AShortLineSitsOnTheSideItIsAlignedTo) {
    const auto font = GameFont();
    if (!font) GTEST_SKIP() << "fonts-comfortaa is not installed";
    const std::string text = "Sell for coins\nOk";
    // The height of the first line alone marks the row from which the ink of "Ok" is looked for.
    const int firstLineBottom = font->Height("Sell for coins", 30);
    // Returns the ink columns of the second line together with the image width, since the limits
    // below are shares of that width.
    const auto shortLine = [&](Engine::TextAlign align) {
        const Engine::Image image = font->Render(text, 30, align);
        return std::pair(InkColumns(image, firstLineBottom, image.height), image.width);
    };
    const auto [left, width] = shortLine(Engine::TextAlign::Leading);
    const auto [right, widthRight] = shortLine(Engine::TextAlign::Trailing);
    const auto [centre, widthCentre] = shortLine(Engine::TextAlign::Centered);
    // For an image 200 pixels wide, leading ink must begin before column 20, trailing ink must end
    // after column 180, and the middle of centred ink must lie within 10 of column 100.
    EXPECT_LT(left.first, width / 10);
    EXPECT_GT(right.second, widthRight * 9 / 10);
    const int middle = (centre.first + centre.second) / 2;
    EXPECT_NEAR(middle, widthCentre / 2, widthCentre / 20);
}

TEST(FontTest, NothingToDrawGivesAnEmptyImage) {
    const auto font = GameFont();
    if (!font) GTEST_SKIP() << "fonts-comfortaa is not installed";
    // Empty text still gives an image, and Empty is how a caller learns that there is nothing to
    // draw.
    EXPECT_TRUE(font->Render("", 24, Engine::TextAlign::Leading).Empty());
}

} // namespace
