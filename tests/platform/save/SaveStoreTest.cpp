/*
 * Exercises a store that reads one JSON file when opened, keeps its values in memory and writes
 * them back on Sync. Most tests open a second store on the same path to see what really reached
 * the disk, and count the captured log entries to see what was reported. Much of the rest is about
 * trouble: unreadable files are moved aside under a new name, and a failed write leaves the old
 * file in place.
 */
#include "platform/save/SaveStore.h"

#include "platform/log/Log.h"
#include "support/CaseName.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <regex>

namespace Engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// Each OpenStore call reads the same file afresh and shares nothing in memory with the stores
// opened before it.
class SaveStoreTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return folder / "savegame.json"; }
    SaveStore OpenStore() const { return SaveStore::Open(File()); }

    Testing::TempFolder folder;
    LogCapture log;
};

TEST_F(SaveStoreTest, ValuesSurviveSyncAndReopen) {
    SaveStore store = OpenStore();
    EXPECT_FALSE(store.Has("SaveData100"));
    store.Save("SaveData100", {{"money", 120}});
    store.Save("other", "kept");
    ASSERT_TRUE(store.Sync());

    const SaveStore reopened = OpenStore();
    EXPECT_EQ(reopened.LoadJson("SaveData100"), nlohmann::json({{"money", 120}}));
    EXPECT_EQ(reopened.Load<std::string>("other", ""), "kept");
    EXPECT_EQ(reopened.Load<int>("absent", 7), 7);
    // Asking for the absent key above is no error: it gives the default and logs nothing.
    EXPECT_THAT(log.Entries(), IsEmpty());
    EXPECT_FALSE(folder.Exists("savegame.json.tmp"));
}

TEST_F(SaveStoreTest, UnsyncedChangesAreNotOnDisk) {
    SaveStore store = OpenStore();
    store.Save("level", 4);
    ASSERT_TRUE(store.Sync());
    store.Save("level", 5);

    // The first store is still alive and holds 5; the second sees only the 4 that was synced.
    EXPECT_EQ(OpenStore().Load<int>("level", 0), 4);
}

// The file's own layout shows whether it was written again.
TEST_F(SaveStoreTest, SyncWritesOnlyWhenTheFileLacksAValue) {
    const std::string asWrittenByHand = R"({"level":2})";
    folder.Write("savegame.json", asWrittenByHand);
    SaveStore store = OpenStore();
    store.Save("level", 2);
    ASSERT_TRUE(store.Sync());
    EXPECT_EQ(folder.Read("savegame.json"), asWrittenByHand) << "nothing new: left alone";

    store.Save("level", 3);
    ASSERT_TRUE(store.Sync());
    EXPECT_EQ(OpenStore().Load<int>("level", 0), 3);

    // Nothing has been saved since the last Sync, so remembering changes is not enough: Sync has
    // to notice that the file is gone.
    std::filesystem::remove(File());
    ASSERT_TRUE(store.Sync());
    EXPECT_EQ(OpenStore().Load<int>("level", 0), 3) << "a file removed meanwhile is written";

    // A file set aside as unreadable holds nothing of the store: the first Sync writes.
    folder.Write("savegame.json", "{broken");
    SaveStore fresh = OpenStore();
    // No value was saved into this store, yet a file must be written, because opening moved the
    // broken one away.
    ASSERT_TRUE(fresh.Sync());
    EXPECT_EQ(OpenStore().Load<int>("absent", 5), 5);
    EXPECT_TRUE(folder.Exists("savegame.json"));
}

TEST_F(SaveStoreTest, ValueOfAnotherKindGivesTheDefaultWithAnError) {
    folder.Write("savegame.json", R"({"level": "seven"})");
    EXPECT_EQ(OpenStore().Load<int>("level", 1), 1);
    // The file itself is valid, so the one error is about the value, which is text where a number
    // was asked for.
    EXPECT_THAT(log.Errors(), SizeIs(1));
}

struct UnreadableFile {
    const char* name;
    std::string content;
    // Prints the name alone; the content of the largest case is over 10 MiB.
    friend void PrintTo(const UnreadableFile& row, std::ostream* out) { *out << row.name; }
};

// Takes the folder and the log from SaveStoreTest and adds only the parameter interface.
// TestWithParam would bring in ::testing::Test a second time.
class UnreadableSaveStoreTest : public SaveStoreTest,
                                public ::testing::WithParamInterface<UnreadableFile> {};

TEST_P(UnreadableSaveStoreTest, IsKeptAsideAndTheStoreStartsEmpty) {
    const std::string& content = GetParam().content;
    folder.Write("savegame.json", content);

    SaveStore store = OpenStore();

    EXPECT_FALSE(store.Has("SaveData100"));
    ASSERT_THAT(log.Errors(), SizeIs(1));
    EXPECT_THAT(log.Errors().front(), ::testing::HasSubstr("savegame.json is unreadable"));
    const std::vector<std::string> aside = folder.FilesStartingWith("savegame.json.corrupt-");
    ASSERT_THAT(aside, SizeIs(1));
    EXPECT_TRUE(std::regex_match(aside.front(), std::regex(R"(savegame\.json\.corrupt-\d+)")));
    EXPECT_EQ(folder.Read(aside.front()), content);
    // The bad file was moved and not copied, so its name is free for the next Sync.
    EXPECT_FALSE(folder.Exists("savegame.json"));

    store.Save("SaveData100", {{"level", 1}});
    ASSERT_TRUE(store.Sync());
    // Writing the new save must leave the file set aside as it was, byte for byte.
    EXPECT_EQ(folder.Read(aside.front()), content);
}

// The brackets balance, so the result is valid JSON and only its depth can be the reason to refuse
// it.
std::string Nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

// The cases fail in different ways: no content, broken syntax, bad UTF-8, and valid JSON whose top
// is not an object. The last two are well-formed objects, refused for their depth and their size.
INSTANTIATE_TEST_SUITE_P(
    BadFiles, UnreadableSaveStoreTest,
    ::testing::Values(UnreadableFile{"Empty", ""}, UnreadableFile{"Blank", "  \n\t"},
                      UnreadableFile{"Truncated", R"({"SaveData100": {"level": 3, "money": 12)"},
                      UnreadableFile{"NotJson", "this is not a save"},
                      UnreadableFile{"InvalidUtf8", "{\"a\": \"\xff\xfe\"}"},
                      UnreadableFile{"ListAtTheTop", "[1, 2, 3]"},
                      UnreadableFile{"TextAtTheTop", "\"SaveData100\""},
                      UnreadableFile{"NestedTooDeep", "{\"a\": " + Nested(100) + "}"},
                      UnreadableFile{"Huge", "{\"SaveData100\": {\"freePart\": \"" +
                                                 std::string(10 * 1024 * 1024, 'x') + "\"}}"}),
    Testing::CaseName());

TEST_F(SaveStoreTest, TwoUnreadableFilesInOneSecondAreBothKept) {
    folder.Write("savegame.json", "first");
    (void)OpenStore();
    // This follows the first open so closely that both usually fall in one second; a name made
    // from the time alone would then overwrite the first file.
    folder.Write("savegame.json", "second");
    (void)OpenStore();

    const std::vector<std::string> aside = folder.FilesStartingWith("savegame.json.corrupt-");
    ASSERT_THAT(aside, SizeIs(2));
    std::vector<std::string> contents;
    for (const std::string& name : aside)
        contents.push_back(folder.Read(name));
    // The order of the names need not be the order of writing, so the contents are sorted before
    // they are compared.
    std::sort(contents.begin(), contents.end());
    EXPECT_THAT(contents, ElementsAre("first", "second"));
}

TEST_F(SaveStoreTest, LeftoverTempFileFromAnInterruptedWriteIsIgnoredAndReplaced) {
    folder.Write("savegame.json", R"({"level": 9})");
    // Cut off in the middle, as a write that stopped halfway leaves it. Its newer level 10 must
    // not win over the complete file.
    folder.Write("savegame.json.tmp", R"({"level": 10, "money": )");

    SaveStore store = OpenStore();
    EXPECT_EQ(store.Load<int>("level", 0), 9);
    EXPECT_THAT(log.Entries(), IsEmpty());

    store.Save("level", 11);
    ASSERT_TRUE(store.Sync());
    EXPECT_FALSE(folder.Exists("savegame.json.tmp"));
    EXPECT_EQ(OpenStore().Load<int>("level", 0), 11);
}

TEST_F(SaveStoreTest, UnknownKeysAreWrittenBack) {
    folder.Write("savegame.json", R"({"fromAnotherVersion": {"x": [1, 2]}, "level": 2})");
    SaveStore store = OpenStore();
    // Only this key changes, but the file is written as a whole, so keys nobody asked for must
    // have been kept since loading.
    store.Save("level", 3);
    ASSERT_TRUE(store.Sync());
    EXPECT_EQ(OpenStore().LoadJson("fromAnotherVersion"),
              nlohmann::json::parse(R"({"x": [1, 2]})"));
}

TEST_F(SaveStoreTest, TextThatIsNotUtf8IsWrittenWithReplacements) {
    SaveStore store = OpenStore();
    store.Save("name", std::string("box\xff"));
    ASSERT_TRUE(store.Sync());
    // The byte FF cannot occur in UTF-8; it comes back as EF BF BD, the replacement character
    // U+FFFD.
    EXPECT_EQ(OpenStore().Load<std::string>("name", ""), "box\xEF\xBF\xBD");
}

TEST_F(SaveStoreTest, FailedWriteKeepsTheOldFileAndSaysSo) {
    folder.Write("savegame.json", R"({"level": 2})");
    SaveStore store = OpenStore();
    // A folder where the temporary file belongs makes the write fail.
    std::filesystem::create_directory(store.TempPath());
    store.Save("level", 3);

    EXPECT_FALSE(store.Sync());
    EXPECT_THAT(log.Errors(), SizeIs(1));
    // The exact old text is still there, since the write fails at the temporary file before it
    // gets to this one.
    EXPECT_EQ(folder.Read("savegame.json"), R"({"level": 2})");
}

TEST_F(SaveStoreTest, FailuresInARowAreReportedOnceAndTheRecoveryToo) {
    SaveStore store = OpenStore();
    // A folder that is not empty where the temporary file belongs: it stays in the way.
    std::filesystem::create_directories(store.TempPath() / "in-the-way");
    // Three failures with the values 0, 1 and 2 must add up to a single error.
    for (int i = 0; i < 3; ++i) {
        store.Save("level", i);
        EXPECT_FALSE(store.Sync());
    }
    EXPECT_THAT(log.Errors(), SizeIs(1));
    std::filesystem::remove_all(store.TempPath());
    // Nothing is saved again before this call, so the value 2 of the last round must have stayed
    // pending through the failed Sync.
    EXPECT_TRUE(store.Sync());
    EXPECT_EQ(SaveStore::Open(folder / "savegame.json").Load("level", -1), 2);
    store.Save("level", 9);
    std::filesystem::create_directories(store.TempPath() / "in-the-way");
    EXPECT_FALSE(store.Sync());
    EXPECT_THAT(log.Errors(), SizeIs(2)) << "a new failure after a good write is said again";
}

TEST_F(SaveStoreTest, SyncCreatesTheFolderOnDemand) {
    // Neither folder exists yet; opening must cope with that, and Sync has to create both.
    SaveStore store = SaveStore::Open(folder / "deeper" / "still" / "savegame.json");
    store.Save("level", 1);
    ASSERT_TRUE(store.Sync());
    EXPECT_TRUE(folder.Exists("deeper/still/savegame.json"));
}

TEST_F(SaveStoreTest, CopyAsideKeepsTheFileAsItIsOnDisk) {
    folder.Write("savegame.json", R"({"level": 2})");
    const SaveStore store = OpenStore();
    const auto aside = store.KeepCopyAside();
    ASSERT_TRUE(aside.has_value());
    EXPECT_EQ(folder.Read(aside->filename().string()), R"({"level": 2})");
    // Unlike an unreadable file, this one is copied and stays where it was.
    EXPECT_TRUE(folder.Exists("savegame.json"));
}

} // namespace
} // namespace Engine
