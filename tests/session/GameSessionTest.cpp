#include "session/GameSession.h"

#include "platform/log/Log.h"
#include "save/SaveGameFile.h"
#include "support/SampleSave.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Zarel {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::IsSupersetOf;
using ::testing::SizeIs;

// `boxwright --headless --fast --frames 120 --save-dir DIR`, in process.
class HeadlessRun : public ::testing::Test {
protected:
    int Run() {
        Engine::LaunchOptions options;
        options.headless = true;
        options.fast = true;
        options.frames = 120;
        options.seed = 7;
        options.saveDir = folder.Path().string();
        return RunHeadless(options);
    }

    Testing::TempFolder folder;
    Engine::LogCapture log;
};

TEST_F(HeadlessRun, FirstRunWritesAFreshSaveWhenItQuits) {
    EXPECT_EQ(Run(), 0);
    ASSERT_TRUE(folder.Exists(SaveGameFile::FileName));
    // A fresh game, with the free order of the first level waiting to be opened.
    SaveData110 saved = SaveGameFile(folder.Path()).Load();
    EXPECT_THAT(saved.backlog, SizeIs(3));
    EXPECT_EQ(saved.orderCount, 1);
    EXPECT_THAT(saved.openRooms, SizeIs(1));
    saved.backlog.clear();
    saved.orderCount = 0;
    saved.orderTypeCount.clear();
    saved.openRooms.clear();
    EXPECT_EQ(saved, SaveData110{});
    EXPECT_THAT(log.Errors(), IsEmpty());
}

// The full sample save over the shipped catalogues' rooms, items and archetypes; its
// pending part is none of theirs.
SaveData110 ShippedFullSave() {
    SaveData110 record = Testing::FullSave();
    record.openRooms = {"LivingRoom", "Kitchen"};
    record.items = {"Bookshelf", "CoffeeTable"};
    record.newItems = {"CoffeeTable"};
    record.archetypePuzzlesSolved = {{"Compact", 12}, {"Slim", 3}};
    return record;
}

TEST_F(HeadlessRun, KeepsTheProgressOfAnEarlierRun) {
    const SaveData110 earlier = ShippedFullSave();
    ASSERT_TRUE(SaveGameFile(folder.Path()).Write(earlier));
    EXPECT_EQ(Run(), 0);
    // Start-up opens the rooms of the levels already passed and drops, with an error, a
    // pending freed part that no item owns; nothing else changes.
    SaveData110 saved = SaveGameFile(folder.Path()).Load();
    EXPECT_THAT(saved.openRooms, IsSupersetOf(earlier.openRooms));
    EXPECT_EQ(saved.freePart, "");
    saved.openRooms = earlier.openRooms;
    saved.freePart = earlier.freePart;
    EXPECT_EQ(saved, earlier);
    EXPECT_THAT(log.Errors(), ElementsAre("savegame.json: SaveData100.freePart names the unknown "
                                          "id \"Sofa_Part2\"; it is dropped"));
}

TEST_F(HeadlessRun, ASaveThatCannotBeWrittenFailsTheRunAndIsReportedOnce) {
    // A folder where the save's temporary file goes: every write of the save fails.
    std::filesystem::create_directories(folder / (std::string(SaveGameFile::FileName) + ".tmp") /
                                        "in-the-way");
    EXPECT_EQ(Run(), 1);
    int saveErrors = 0;
    for (const std::string& error : log.Errors())
        saveErrors += error.find("could not save savegame.json") != std::string::npos;
    EXPECT_EQ(saveErrors, 1);
}

} // namespace
} // namespace Zarel
