#include "ui/SaveFailedNotice.h"

#include "platform/scene/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/sdk/Sdk.h"
#include "save/SaveGameFile.h"
#include "save/SaveGameManager.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace Zarel {
namespace {

// The game over a data folder where the save cannot be replaced: a folder that is not
// empty sits where the save's temporary file goes.
class SaveFailedNoticeTest : public Test::EngineTest {
protected:
    SaveFailedNoticeTest() {
        Engine::Application::Reset();
        std::filesystem::create_directories(Blocker() / "in-the-way");
        EXPECT_TRUE(runtime.Scenes().LoadScene("Main"));
        Step();
        const auto notices = runtime.FindObjectsOfType<SaveFailedNotice>();
        if (!notices.empty()) notice = notices.front();
    }

    std::filesystem::path Blocker() const {
        return folder / (std::string(SaveGameFile::FileName) + ".tmp");
    }

    Testing::TempFolder folder;
    Engine::Sdk sdk{folder.Path()};
    Engine::Sdk::Scope scope{sdk};
    SaveFailedNotice* notice = nullptr;
};

TEST_F(SaveFailedNoticeTest, AFailedSaveIsShownForAWhileAndTheGameGoesOn) {
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(notice->Showing());
    Engine::Application::NotifyPause(true);
    EXPECT_TRUE(SaveGameManager::LastWriteFailed());
    EXPECT_TRUE(notice->Showing());
    StepSeconds(5);
    EXPECT_FALSE(notice->Showing());
    // A second failure in a row is not news; the game still runs its frames.
    Engine::Application::NotifyPause(true);
    EXPECT_FALSE(notice->Showing());
    std::filesystem::remove_all(Blocker());
    Engine::Application::NotifyPause(true);
    EXPECT_FALSE(SaveGameManager::LastWriteFailed());
    EXPECT_TRUE(folder.Exists(SaveGameFile::FileName));
}

} // namespace
} // namespace Zarel
