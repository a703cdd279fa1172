/*
 * Tests how command-line arguments become launch options. The parser returns the options together
 * with an error text, and an empty error means success, so the tests check the error before they
 * rely on the values. Most options are tried with good input and then with a list of malformed
 * values that must be refused instead of being half read.
 */
#include "platform/headless/LaunchOptions.h"

#include <gtest/gtest.h>

namespace {

TEST(LaunchOptions, ScriptedTapsAreReadInOrder) {
    // A tap is written as x,y@frame. The results keep the order of the command line and are not
    // sorted by frame: the tap for frame 30 stays ahead of the one for frame 0, even with another
    // option between them.
    const auto parsed =
        Engine::ParseLaunchOptions({"--tap", "270,800@30", "--frames", "90", "--tap", "10,20@0"});
    ASSERT_EQ(parsed.error, "");
    ASSERT_EQ(parsed.options.taps.size(), 2u);
    EXPECT_EQ(parsed.options.taps[0].x, 270);
    EXPECT_EQ(parsed.options.taps[0].y, 800);
    EXPECT_EQ(parsed.options.taps[0].frame, 30);
    EXPECT_EQ(parsed.options.taps[1].frame, 0);
}

TEST(LaunchOptions, MalformedTapsAreRefused) {
    // Covers a missing frame, a missing coordinate, letters, negative numbers and trailing text.
    // In "1,2@3x" the number reads well up to the x, so the parser must check that it has used up
    // the whole value.
    for (const char* bad : {"270,800", "270@3", "a,b@c", "-1,5@2", "5,5@-2", "1,2@3x"})
        EXPECT_NE(Engine::ParseLaunchOptions({"--tap", bad}).error, "") << bad;
    EXPECT_NE(Engine::ParseLaunchOptions({"--tap"}).error, "") << "a tap needs its value";
}

TEST(LaunchOptions, AWindowSizeIsReadAndAnUnusableOneRefused) {
    const auto parsed = Engine::ParseLaunchOptions({"--window", "1080x2400"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.windowWidth, 1080);
    EXPECT_EQ(parsed.options.windowHeight, 2400);
    // "99x960" and "540x4001" are well formed and refused for their size alone; the others break
    // the width x height pattern or use a negative number.
    for (const char* bad : {"1080", "1080x", "x2400", "99x960", "540x4001", "540x960x2", "-5x9"})
        EXPECT_NE(Engine::ParseLaunchOptions({"--window", bad}).error, "") << bad;
}

TEST(LaunchOptions, TheBotsMistakesAreAProbability) {
    EXPECT_EQ(Engine::ParseLaunchOptions({}).options.mistakes, 0.0);
    const auto parsed = Engine::ParseLaunchOptions({"--mistakes", "0.25"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.mistakes, 0.25);
    // The upper end belongs to the range: 1 is accepted, while 1.5 is refused below.
    EXPECT_EQ(Engine::ParseLaunchOptions({"--mistakes", "1"}).options.mistakes, 1.0);
    // Common number parsers accept "nan", "inf" and leading spaces. NaN also compares false with
    // both limits, so testing only for below 0 or above 1 would let it through.
    for (const char* bad : {"-0.1", "1.5", "nan", "inf", "0.5x", " 0.5", ""})
        EXPECT_NE(Engine::ParseLaunchOptions({"--mistakes", bad}).error, "") << bad;
}

} // namespace

namespace {

TEST(LaunchOptions, HelpVersionAndTheAssetFolderAreRead) {
    EXPECT_TRUE(Engine::ParseLaunchOptions({"--help"}).help);
    // Help and version are flags of the parse result itself, not of its options, and are found
    // after other switches too.
    EXPECT_TRUE(Engine::ParseLaunchOptions({"--headless", "--version"}).version);
    EXPECT_EQ(Engine::ParseLaunchOptions({"--assets", "/a/b"}).options.assetsDir, "/a/b");
    EXPECT_NE(Engine::ParseLaunchOptions({"--assets"}).error, "") << "the folder is needed";
}

TEST(LaunchOptions, ABoxIsAPlainTemplateNameAndALevelAPositiveNumber) {
    // Letters, digits, underscores and hyphens may form a box name. Slashes, backslashes, dots and
    // spaces are refused below, which keeps the name from turning into a path.
    const auto parsed = Engine::ParseLaunchOptions({"--box", "Big_Crate-2", "--level", "40"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.box, "Big_Crate-2");
    EXPECT_EQ(parsed.options.level, 40);
    // A name that reaches into another folder, or none at all, is refused.
    for (const char* bad : {"../scenes/Main", "boxes/TapeBox", "/etc/passwd", "", "Tape Box",
                            "TapeBox.json", "..", "Box\\Evil"})
        EXPECT_NE(Engine::ParseLaunchOptions({"--box", bad}).error, "") << bad;
    // Level numbers start at 1 and have an upper limit as well: 100001 is a valid integer but too
    // large.
    for (const char* bad : {"0", "-3", "x", "100001"})
        EXPECT_NE(Engine::ParseLaunchOptions({"--level", bad}).error, "") << bad;
}

TEST(LaunchOptions, TheHelpNamesEveryOption) {
    const std::string help = Engine::LaunchHelp();
    // Each option is searched for as plain text, so renaming one in the help without changing this
    // list fails here.
    for (const char* option : {"--headless", "--fast", "--frames", "--autoplay", "--mistakes",
                               "--seed", "--save-dir", "--assets", "--screenshot", "--tap", "--box",
                               "--level", "--stats", "--help", "--version"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
}

} // namespace

namespace {

TEST(LaunchOptions, StatsAreAskedForByTheirOwnSwitch) {
    // Running headless does not turn the statistics on by itself.
    EXPECT_FALSE(Engine::ParseLaunchOptions({"--headless"}).options.stats);
    const auto parsed = Engine::ParseLaunchOptions({"--headless", "--stats", "--frames", "60"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_TRUE(parsed.options.stats);
    EXPECT_NE(std::string(Engine::LaunchHelp()).find("--stats"), std::string::npos);
}

} // namespace
