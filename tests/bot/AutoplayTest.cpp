#include "bot/AutoplayBot.h"
#include "platform/audio/Audio.h"
#include "platform/log/Log.h"
#include "platform/scene/Application.h"
#include "save/SaveGameFile.h"
#include "session/GameSession.h"
#include "support/LevelScene.h"
#include "support/TempFolder.h"
#include "ui/LevelCompleteOverlay.h"

#include <algorithm>
#include <climits>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Zarel {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;

// `boxwright --headless --autoplay N --fast --seed 5 --save-dir DIR`, in process.
class AutoplayTest : public ::testing::Test {
protected:
    int Play(int levels, double mistakes = 0) { return PlayIn(folder.Path(), levels, mistakes); }
    int PlayIn(const std::filesystem::path& saveDir, int levels, double mistakes) {
        Engine::Application::Reset();
        Engine::LaunchOptions options;
        options.headless = true;
        options.fast = true;
        options.autoplay = levels;
        options.mistakes = mistakes;
        options.seed = 5;
        options.saveDir = saveDir.string();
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

std::vector<std::string> LevelLines(const std::string& output) {
    std::istringstream lines(output);
    std::vector<std::string> levelLines;
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("level ", 0) == 0) levelLines.push_back(line);
    return levelLines;
}

bool SoundPlayed(const std::string& name) {
    const auto& played = Engine::Audio::Played();
    return std::any_of(played.begin(), played.end(),
                       [&](const Engine::PlayedSound& sound) { return sound.name == name; });
}

// A careless player: a wrong tap before every right one, on two taped boxes. Each box
// still opens, every slip counts as a wrong tap, the flaps held by others wiggle and a
// tap on a tape that cannot peel yet shakes the box.
TEST_F(AutoplayTest, TheBotsMistakesAreCountedAndTheLevelsStillFinish) {
    SaveData110 record;
    record.level = 6;
    record.orderCount = 1;
    record.reviewed = true;
    record.backlog = {{BoxId("TapeBox"), "Sofa_Base"}, {BoxId("LongTape"), "Sofa_Base"}};
    ASSERT_TRUE(SaveGameFile(folder.Path()).Write(record));
    Engine::Audio::ClearRecord();
    ASSERT_EQ(Play(2, 1.0), 0) << output;
    EXPECT_THAT(log.Errors(), IsEmpty());
    const std::vector<std::string> levels = LevelLines(output);
    ASSERT_THAT(levels, ElementsAre(HasSubstr("box TapeBox"), HasSubstr("box LongTape")));
    for (const std::string& line : levels)
        EXPECT_THAT(line, Not(HasSubstr(" 0 wrong"))) << "a slip before every right tap";
    EXPECT_THAT(output, Not(HasSubstr(" 0 mistakes")));
    EXPECT_TRUE(SoundPlayed("FoldFailHold")) << "a flap held by another wiggles";
    EXPECT_TRUE(SoundPlayed("StyroFail")) << "the box shakes";
    EXPECT_EQ(SaveGameFile(folder.Path()).Load().level, 8);
}

// The slips follow the seed: the same run makes the same taps.
TEST_F(AutoplayTest, TheSameSeedMakesTheSameMistakes) {
    ASSERT_EQ(Play(2, 0.5), 0) << output;
    const std::vector<std::string> first = LevelLines(output);
    Testing::TempFolder other;
    ASSERT_EQ(PlayIn(other.Path(), 2, 0.5), 0) << output;
    ASSERT_THAT(first, SizeIs(2));
    EXPECT_EQ(LevelLines(output), first);
}

// A save at the int limit loads at the bound of levels with one error and plays on; the
// last level repeats.
TEST_F(AutoplayTest, ASaveOnTheLastIntLevelIsClampedOnceAndPlays) {
    SaveData110 record;
    record.level = INT_MAX;
    record.orderCount = 1;
    ASSERT_TRUE(SaveGameFile(folder.Path()).Write(record));
    EXPECT_EQ(Play(2), 0) << output;
    EXPECT_THAT(log.Errors(),
                ElementsAre("savegame.json: SaveData100.level is 2147483647, above 1000000; set "
                            "to 1000000"));
    EXPECT_THAT(LevelLines(output),
                ElementsAre(HasSubstr("level 1000000: "), HasSubstr("level 1000000: ")));
    EXPECT_EQ(SaveGameFile(folder.Path()).Load().level, LevelMax);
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

// A part freed from a box that is not in the build area once the next box is in play
// stops the run, naming the part.
TEST_F(StuckGameTest, AFreedPartMissingFromTheBuildAreaStopsTheRunNamingIt) {
    SaveData110 record;
    record.reviewed = true;
    WriteSave(8, {"Mailer", "Mailer"}, record);
    StartGame();
    AutoplayBot bot(runtime, true);
    AutoplayLevel played;
    ASSERT_TRUE(bot.PlayLevel(played));
    auto* claim = Ui().GetOverlay<LevelCompleteOverlay>();
    for (int frame = 0; frame < 300 && !Shows(claim->ClaimBtn()); ++frame)
        Step();
    TapButton(claim->ClaimBtn());
    WaitForOpenThroughTheHouse();
    ASSERT_TRUE(Save().GetBuildSlot(ItemId("Sofa")));
    // Something empties the build area behind the player's back.
    for (int slot = 0; slot < static_cast<int>(Save().Data().buildSlots.size()); ++slot)
        Save().SaveSlot(slot, std::nullopt);
    OpenNextBox();
    EXPECT_FALSE(bot.PlayLevel(played));
    EXPECT_EQ(bot.Failure(), "the part Sofa_Base freed on level 8 is in no build slot of Sofa");
}

} // namespace
} // namespace Zarel
