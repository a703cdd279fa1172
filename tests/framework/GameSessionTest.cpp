/*
 * Runs the whole game without a window for a fixed number of frames and then reads the save folder
 * back, once from an empty folder and once from one with progress in it.
 */
#include "framework/GameSession.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "save/SaveGameFile.h"
#include "support/SampleSave.h"
#include "support/TempFolder.h"

namespace Zarel {
namespace {

using ::testing::IsEmpty;

// `boxwright --headless --fast --frames 120 --save-dir DIR`, in process.
class HeadlessRun : public ::testing::Test {
protected:
    // The options are built anew with a fixed seed, so the save folder is the only input that
    // differs between tests.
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
    EXPECT_EQ(SaveGameFile(folder.Path()).Load(), SaveData110{});
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(HeadlessRun, KeepsTheProgressOfAnEarlierRun) {
    ASSERT_TRUE(SaveGameFile(folder.Path()).Write(Testing::FullSave()));
    EXPECT_EQ(Run(), 0);
    // The save is compared as a whole, so a run that drops or changes any compared value on its
    // way through loading and saving fails.
    EXPECT_EQ(SaveGameFile(folder.Path()).Load(), Testing::FullSave());
    EXPECT_THAT(log.Errors(), IsEmpty());
}

} // namespace
} // namespace Zarel
