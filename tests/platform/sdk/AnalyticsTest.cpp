/*
 * Checks that analytics events are held in memory and written out as one JSON object per line, and
 * that a file over its limit is rotated into one older file. The tests send events, then read the
 * file back from a temporary folder and parse it whole, so a broken line fails a test by itself.
 * Each test sets the output file before its first event.
 */
#include "platform/sdk/Analytics.h"

#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Engine {
namespace {

using ::testing::SizeIs;

std::vector<nlohmann::json> Lines(const std::string& text) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(text);
    // The newline that ends the text makes no extra entry, but a blank line in the middle would:
    // parse throws on it, as on anything else that is not JSON, and the test fails.
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(Analytics, EventsAreKeptInMemoryAndAppendedAsJsonLines) {
    Testing::TempFolder folder;
    Analytics analytics;
    // The test does not make the folder "nested" itself, so reading the file back also shows that
    // it was created on the way.
    analytics.SetOutputFile(folder / "nested" / Analytics::FileName);

    analytics.DesignEvent("Box:ShippingSmall:Start", 0.0f);
    analytics.LevelStarted(7);
    analytics.DesignEvent("Clicks:Level_7:Fail", 0.0f);
    analytics.DesignEvent("NoValue");
    analytics.LevelCompleted();

    ASSERT_THAT(analytics.Events(), SizeIs(5));
    // Sent before any level was started, which is recorded as level 0.
    EXPECT_EQ(analytics.Events()[0].level, 0);
    EXPECT_EQ(analytics.Events()[4].kind, AnalyticsEventKind::LevelCompleted);
    EXPECT_EQ(analytics.Events()[4].level, 7)
        << "the SDK remembers the level it was told was started";

    const std::vector<nlohmann::json> lines = Lines(folder.Read("nested/analytics.jsonl"));
    ASSERT_THAT(lines, SizeIs(5));
    EXPECT_EQ(lines[2]["kind"], "design");
    EXPECT_EQ(lines[2]["name"], "Clicks:Level_7:Fail");
    EXPECT_EQ(lines[2]["value"], 0.0);
    EXPECT_EQ(lines[2]["level"], 7);
    // An event sent without a value is written as null, which keeps it apart from the explicit 0.0
    // two lines above.
    EXPECT_TRUE(lines[3]["value"].is_null());
    EXPECT_EQ(lines[4]["kind"], "level_completed");
    // Rules out a clock that starts with the program, whose seconds would be far smaller.
    EXPECT_GT(lines[4]["time"].get<double>(), 1.6e9);
}

TEST(Analytics, AppendsToWhatEarlierRunsWrote) {
    Testing::TempFolder folder;
    // The earlier text ends in a newline, so the new event gets a line of its own.
    folder.Write(Analytics::FileName, "{\"kind\":\"design\",\"name\":\"Earlier\"}\n");
    Analytics analytics;
    analytics.SetOutputFile(folder / Analytics::FileName);
    analytics.SuggestedRewardedAd("BuildSlot_3");
    const std::vector<nlohmann::json> lines = Lines(folder.Read(Analytics::FileName));
    ASSERT_THAT(lines, SizeIs(2));
    EXPECT_EQ(lines[1]["kind"], "suggested_rewarded_ad");
    EXPECT_EQ(lines[1]["name"], "BuildSlot_3");
}

} // namespace
} // namespace Engine

namespace Engine {
namespace {

TEST(Analytics, AFullFileRotatesAndTheNewestEventsAreKept) {
    Testing::TempFolder folder;
    Analytics analytics;
    // Room for a few lines only, so that forty events rotate several times.
    analytics.SetOutputFile(folder / Analytics::FileName, 400);
    for (int i = 0; i < 40; ++i)
        analytics.DesignEvent("Event:" + std::to_string(i));

    const auto current = Lines(folder.Read(Analytics::FileName));
    const auto older = Lines(folder.Read(Analytics::OlderFileName));
    ASSERT_FALSE(current.empty());
    ASSERT_FALSE(older.empty());
    EXPECT_EQ(current.back()["name"], "Event:39");
    // The older file ends just where the current one starts: nothing in between is lost.
    const std::string lastOlder = older.back()["name"];
    const std::string firstCurrent = current.front()["name"];
    // "Event:" has six characters, so substr(6) leaves the number: if the older file ends with
    // "Event:36", the current one must begin with "Event:37".
    EXPECT_EQ(std::stoi(lastOlder.substr(6)) + 1, std::stoi(firstCurrent.substr(6)));
    // The extra 200 bytes leave room for a last line that crosses the limit.
    EXPECT_LT(folder.Read(Analytics::FileName).size(), 400u + 200u);
    // However often the file rotates, two files remain, so what the older one held before is given
    // up.
    EXPECT_EQ(folder.FilesStartingWith("analytics"),
              (std::vector<std::string>{"analytics.1.jsonl", "analytics.jsonl"}));
}

TEST(Analytics, AnExistingFileCountsTowardsItsLimit) {
    Testing::TempFolder folder;
    // These 501 bytes are over the limit of 400 before any event is sent. They are not JSON
    // either, so Lines would throw if the event had been appended to them.
    folder.Write(Analytics::FileName, std::string(500, 'x') + "\n");
    Analytics analytics;
    analytics.SetOutputFile(folder / Analytics::FileName, 400);
    analytics.DesignEvent("First");
    EXPECT_EQ(Lines(folder.Read(Analytics::FileName)).size(), 1u) << "rotated before writing";
    EXPECT_TRUE(folder.Exists(Analytics::OlderFileName));
}

} // namespace
} // namespace Engine
