#include "bot/AutoplayBot.h"
#include "platform/log/Log.h"
#include "platform/scene/Application.h"
#include "save/SaveGameFile.h"
#include "session/GameSession.h"
#include "support/LevelScene.h"
#include "support/TempFolder.h"

#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Zarel {
namespace {

using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// `boxwright --headless --autoplay N --fast --seed 5 --save-dir DIR`, in process.
class AutoplayTest : public ::testing::Test {
protected:
    int Play(int levels) {
        Engine::Application::Reset();
        Engine::LaunchOptions options;
        options.headless = true;
        options.fast = true;
        options.autoplay = levels;
        options.seed = 5;
        options.saveDir = folder.Path().string();
        ::testing::internal::CaptureStdout();
        const int status = RunHeadless(options);
        output = ::testing::internal::GetCapturedStdout();
        return status;
    }

    // Every analytics line of the run: its kind, then its name (level events name
    // the level the SDK was told of).
    // The game's own events; the advert offers and what the SDK reports of its adverts
    // and store are left out.
    std::vector<std::string> Events() const {
        std::vector<std::string> lines;
        std::ifstream file(folder.Path() / "analytics.jsonl");
        for (std::string line; std::getline(file, line);) {
            const Engine::Json event = Engine::Json::parse(line);
            const std::string kind = event["kind"];
            if (kind == "advert" || kind == "purchase" || kind == "suggested_rewarded_ad") continue;
            lines.push_back(kind == "design"
                                ? event["name"].get<std::string>()
                                : kind + " " + std::to_string(event["level"].get<int>()));
        }
        return lines;
    }

    Testing::TempFolder folder;
    Engine::LogCapture log;
    std::string output;
};

TEST_F(AutoplayTest, TheBotPlaysTheFirstFiveLevelsFromAFreshSave) {
    ASSERT_EQ(Play(5), 0) << output;
    EXPECT_THAT(log.Errors(), IsEmpty());

    std::istringstream lines(output);
    std::vector<std::string> levelLines;
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("level ", 0) == 0) levelLines.push_back(line);
    ASSERT_THAT(levelLines, SizeIs(5));
    EXPECT_THAT(levelLines[2], HasSubstr("level 3: box "));
    EXPECT_THAT(levelLines[2], HasSubstr(" 0 wrong"));
    EXPECT_THAT(output, HasSubstr("autoplay: 5 levels"));

    // Five levels: the free order's three boxes, then one order of three more.
    const SaveData110 saved = SaveGameFile(folder.Path()).Load();
    EXPECT_EQ(saved.level, 6);
    EXPECT_EQ(saved.orderCount, 2);
    EXPECT_EQ(saved.orderTypeCount.at("Free"), 2);
    EXPECT_THAT(saved.backlog, SizeIs(1));
    EXPECT_THAT(saved.openRooms, SizeIs(1));
    EXPECT_TRUE(saved.reviewed) << "the rating prompt of level 5 was answered";
    EXPECT_GT(saved.money, 0) << "every opened box paid its coins";
    int archetypes = 0;
    for (const auto& [archetype, solved] : saved.archetypePuzzlesSolved)
        archetypes += solved;
    EXPECT_EQ(archetypes, 5);

    // Each level in order: started, its box, its clicks named for it, completed; the
    // order screen after the third.
    std::vector<std::string> expected{"House:RoomOpen_01"};
    std::vector<std::string> actual;
    for (const std::string& e : Events())
        if (e.rfind("Box:", 0) != 0 && e.rfind("House:ItemComplete", 0) != 0) actual.push_back(e);
    for (int level = 1; level <= 5; ++level) {
        const std::string name = "Level_" + std::to_string(level);
        expected.insert(expected.end(),
                        {"level_started " + std::to_string(level), "Clicks:" + name + ":Correct",
                         "Clicks:" + name + ":Fail", "level_completed " + std::to_string(level)});
        if (level == 3)
            expected.insert(expected.end(),
                            {"OrderOverlay:Open:Level_3", "OrderOverlay:Buy:Level_3:Free pack"});
    }
    EXPECT_THAT(actual, ElementsAreArray(expected));

    // Every box starts and completes within its level.
    int started = 0, completed = 0;
    for (const std::string& e : Events()) {
        if (e.rfind("level_started", 0) == 0) {
            EXPECT_EQ(started, completed);
        }
        if (e.rfind("Box:", 0) == 0) (e.ends_with(":Start") ? started : completed)++;
    }
    EXPECT_EQ(started, 5);
    EXPECT_EQ(completed, 5);
}

TEST_F(AutoplayTest, ABacklogNamingNoBoxOfTheCatalogueStillPlaysItsLevel) {
    SaveData110 record;
    record.level = 3;
    record.orderCount = 1;
    record.backlog = {{BoxId("NoSuchBox"), "NoSuchPart"}};
    ASSERT_TRUE(SaveGameFile(folder.Path()).Write(record));
    EXPECT_EQ(Play(1), 0) << output;
    EXPECT_EQ(SaveGameFile(folder.Path()).Load().level, 4);
}

// Boxes tied with a strap and with a rope, each holding coins and gems: the bot opens
// both and taps every gem before it claims, so each level pays at least two gems.
TEST_F(AutoplayTest, TheBotOpensStrappedAndRopedBoxesAndCollectsTheirCoinsAndGems) {
    SaveData110 record;
    record.level = 9;
    record.orderCount = 1;
    record.backlog = {{BoxId("StrapSmall"), "CoinGems_Pile"},
                      {BoxId("RopeMedium"), "CoinGems_Pile"}};
    ASSERT_TRUE(SaveGameFile(folder.Path()).Write(record));
    EXPECT_EQ(Play(2), 0) << output;
    EXPECT_THAT(output, HasSubstr("box StrapSmall"));
    EXPECT_THAT(output, HasSubstr("box RopeMedium"));
    const SaveData110 saved = SaveGameFile(folder.Path()).Load();
    EXPECT_EQ(saved.level, 11);
    EXPECT_GE(saved.money, 2 * 2 * 50);
    EXPECT_EQ(saved.money % 50, 0);
}

class StuckGameTest : public Test::LevelScene {};

TEST_F(StuckGameTest, ALevelThatDoesNotFinishInTimeIsReportedWithItsState) {
    StartGame();
    // Nothing on screen to tap: the player cannot go on.
    Ui().gameObject()->SetActive(false);
    AutoplayBot bot(runtime, true);
    ASSERT_TRUE(bot.WaitForGame());
    AutoplayLevel report;
    EXPECT_FALSE(bot.PlayLevel(report));
    EXPECT_EQ(bot.Failure(), "level 1 did not finish within 120 s (game state Start)");
    EXPECT_GE(bot.SimulatedSeconds(), AutoplayBot::LevelLimitSeconds);
}

} // namespace
} // namespace Zarel
