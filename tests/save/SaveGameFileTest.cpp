/*
 * Checks reading and writing the save against real files in a temporary folder, with the log
 * captured so that a test also sees what was reported. A missing file gives a default record in
 * silence, while unusable content gives a logged error, a copy of the original set aside, and a
 * record holding what could still be read. Tests read back through a second SaveGameFile on the
 * same folder, so the compared values have been through the disk. A table of damaged files runs
 * through one shared body that also rewrites and reloads the mended record.
 */
#include "save/SaveGameFile.h"

#include "platform/log/Log.h"
#include "save/SaveGameModel.h"
#include "support/CaseName.h"
#include "support/SampleSave.h"
#include "support/TempFolder.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Zarel {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class SaveGameFileTest : public ::testing::Test {
protected:
    std::vector<std::string> FilesAside() const {
        return folder.FilesStartingWith("savegame.json.corrupt-");
    }

    Testing::TempFolder folder;
    Engine::LogCapture log;
};

TEST_F(SaveGameFileTest, NoFileGivesAFreshRecordQuietly) {
    SaveGameFile file(folder.Path());
    EXPECT_EQ(file.Load(), SaveData110{});
    EXPECT_THAT(log.Entries(), IsEmpty());
    EXPECT_FALSE(folder.Exists("savegame.json"));
}

TEST_F(SaveGameFileTest, AFileWithoutTheRecordIsReportedAndKeptAside) {
    // Valid JSON, but under a different key than the SaveData100 the loader looks for, so level 40
    // must not reach the record.
    folder.Write("savegame.json", R"({"SaveData99": {"level": 40}})");
    EXPECT_EQ(SaveGameFile(folder.Path()).Load(), SaveData110{});
    ASSERT_THAT(log.Errors(), ::testing::SizeIs(1));
    EXPECT_THAT(log.Errors()[0], ::testing::HasSubstr("SaveData100"));
    ASSERT_THAT(FilesAside(), ::testing::SizeIs(1));
    EXPECT_EQ(folder.Read(FilesAside()[0]), R"({"SaveData99": {"level": 40}})");
}

TEST_F(SaveGameFileTest, WrittenRecordIsLoadedBackUnderItsKey) {
    ASSERT_TRUE(SaveGameFile(folder.Path()).Write(Testing::FullSave()));
    EXPECT_TRUE(nlohmann::json::parse(folder.Read("savegame.json")).contains("SaveData100"));
    EXPECT_EQ(SaveGameFile(folder.Path()).Load(), Testing::FullSave());
    EXPECT_THAT(log.Entries(), IsEmpty());
}

TEST_F(SaveGameFileTest, QuittingWritesWhileKillingLosesTheChangesSinceTheLastWrite) {
    SaveGameFile file(folder.Path());
    SaveGameModel model(file.Load());
    model.AddMoney(100);
    file.Write(model.Data());
    // Stays in memory: the model now holds 150, but the last write happened at 100, and that is
    // what a new load finds.
    model.AddMoney(50);

    EXPECT_EQ(SaveGameFile(folder.Path()).Load().money, 100);
}

TEST_F(SaveGameFileTest, OldGarageNameIsRenamedOnLoadWithoutAnError) {
    // The raw string needs its own delimiter because the room name ends in )" and would close a
    // plain R"( literal early.
    folder.Write("savegame.json",
                 R"json({"SaveData100": {"openRooms": ["Room_Living", "Room_Garage (1)"]}})json");
    EXPECT_THAT(SaveGameFile(folder.Path()).Load().openRooms,
                ElementsAre("Room_Living", "Room_Garage"));
    EXPECT_THAT(log.Errors(), IsEmpty());
    EXPECT_THAT(FilesAside(), IsEmpty());
}

struct BadSave {
    const char* name;
    std::string content;
    // Receives a default record and sets just the fields that should survive the damage.
    std::function<void(SaveData110&)> expect;
    // GoogleTest prints a failing parameter through this, so a row shows as its name instead of
    // its raw bytes.
    friend void PrintTo(const BadSave& row, std::ostream* out) { *out << row.name; }
};

class BadSaveFile : public SaveGameFileTest, public ::testing::WithParamInterface<BadSave> {};

TEST_P(BadSaveFile, LogsOneErrorKeepsTheOriginalAsideAndLoadsWhatIsSound) {
    const BadSave& row = GetParam();
    folder.Write("savegame.json", row.content);

    SaveGameFile file(folder.Path());
    const SaveData110 record = file.Load();

    SaveData110 expected;
    row.expect(expected);
    EXPECT_EQ(record, expected);
    EXPECT_THAT(log.Errors(), SizeIs(1));
    ASSERT_THAT(FilesAside(), SizeIs(1));
    EXPECT_EQ(folder.Read(FilesAside().front()), row.content);

    // Replaces the damaged file with the mended record. The log is cleared after it, so the error
    // check below covers the second load alone, and the copy set aside must still match the
    // original text.
    ASSERT_TRUE(file.Write(record));
    log.Clear();
    EXPECT_EQ(SaveGameFile(folder.Path()).Load(), expected);
    EXPECT_THAT(log.Errors(), IsEmpty()) << "the mended save reads cleanly";
    EXPECT_EQ(folder.Read(FilesAside().front()), row.content);
}

const auto Fresh = [](SaveData110&) {};

// Rows that don't parse, or whose record is not an object, expect the default record, while a
// single bad field costs only that field and level 12 stays. The last row also has a level of 12
// but expects none of it: its string of 10,485,760 characters costs the whole record.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadSaveFile,
    ::testing::Values(BadSave{"Empty", "", Fresh},
                      BadSave{"Truncated", R"({"SaveData100": {"level": 12, "money": 3)", Fresh},
                      BadSave{"NotJson", "<save><level>12</level></save>", Fresh},
                      BadSave{"RecordOfTheWrongType", R"({"SaveData100": [12, 300]})", Fresh},
                      BadSave{"FieldOfTheWrongType",
                              R"({"SaveData100": {"level": 12, "money": "lots"}})",
                              [](SaveData110& r) { r.level = 12; }},
                      BadSave{"NegativeCoins", R"({"SaveData100": {"level": 12, "money": -300}})",
                              [](SaveData110& r) { r.level = 12; }},
                      BadSave{"TokensAboveMax", R"({"SaveData100": {"level": 12, "tokens": 40}})",
                              [](SaveData110& r) {
                                  // Too many tokens are cut to the maximum instead of dropped, yet
                                  // this still counts as an error and keeps the original aside.
                                  r.level = 12;
                                  r.tokens = SaveData110::TokensMax;
                              }},
                      BadSave{"TenMegabyteString",
                              R"({"SaveData100": {"level": 12, "freePart": ")" +
                                  std::string(10 * 1024 * 1024, 'p') + "\"}}",
                              Fresh}),
    Testing::CaseName());

} // namespace
} // namespace Zarel
