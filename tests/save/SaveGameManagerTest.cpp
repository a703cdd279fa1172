/*
 * Runs the save manager inside a loaded scene and checks how it ties the record to the rest of the
 * game: the file, the application's pause and quit notices, the shared money value, remote
 * variables and analytics. Each test gets its own data folder and SDK, puts any save file there
 * first, then opens the game scene or a small scene written as JSON. Changes made through the
 * manager stay in memory until a pause, a quit or a finished level, so the tests trigger one of
 * these before they read the file back.
 */
#include "save/SaveGameManager.h"

#include "platform/reflect/Reflect.h"
#include "platform/scene/Application.h"
#include "platform/sdk/Sdk.h"
#include "support/CaseName.h"
#include "support/EngineTest.h"
#include "support/IdTexts.h"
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

// Spends coins while it wakes, before the manager's own creation has run.
class EarlySpender : public Engine::Component {
    ENGINE_TYPE(EarlySpender)
public:
    template <class V> void Reflect(V& v) { Component::Reflect(v); }

protected:
    // The test that uses this expects the 40 on top of the balance from the file, so the call must
    // already find the loaded record.
    void Awake() override { SaveGameManager::Instance()->AddMoney(40); }
};
// Lets the scene text in a test below name this component by its type.
ENGINE_REGISTER_COMPONENT(EarlySpender)

// The game scene over a data folder of its own, as a run of the game has.
class SaveGameManagerTest : public Test::EngineTest {
protected:
    // Quit is reported once per run; every test is a run of its own.
    SaveGameManagerTest() { Engine::Application::Reset(); }

    // Runs one frame more than LoadGame. Tests that compare the whole record with an expected one
    // use LoadGame, because this frame may already have changed it.
    SaveGameManager& OpenGame() {
        SaveGameManager& save = LoadGame();
        Step();
        return save;
    }
    // The game scene has woken, and its first frame (where the level loop starts and
    // writes the first level's puzzles) has not run yet: the save is as it was loaded.
    SaveGameManager& LoadGame() {
        // EXPECT and not ASSERT, since a fatal assertion can't be used in a function that returns
        // a value. If loading fails, the test carries on to the next line.
        EXPECT_TRUE(runtime.Scenes().LoadScene("Main"));
        return *SaveGameManager::Instance();
    }

    // A scene with just the given objects, for what the game scene cannot show.
    void OpenScene(const char* objects) {
        // The argument must be the text of a JSON array, as it is pasted in as the children of a
        // root object.
        const Engine::Json tree =
            Engine::Json::parse(std::string(R"({"name": "Root", "children": )") + objects + "}");
        runtime.Activate(
            Engine::ObjectTree::Build(tree, runtime.ActiveScene(), nullptr, &assets, "test"));
    }

    // Reads the disk through a new SaveGameFile, not the manager's memory. With no file it returns
    // a default record, so use SaveExists to tell whether anything was written.
    SaveData110 Saved() const { return SaveGameFile(folder.Path()).Load(); }
    bool SaveExists() const { return folder.Exists(SaveGameFile::FileName); }

    // The order of these three matters: the SDK is built from the folder's path and the scope from
    // the SDK. They are destroyed in reverse, so the scope ends before its SDK does, and the
    // folder goes last.
    Testing::TempFolder folder;
    Engine::Sdk sdk{folder.Path()};
    Engine::Sdk::Scope scope{sdk};
};

TEST_F(SaveGameManagerTest, FreshFolderStartsAFreshRecordQuietly) {
    const SaveGameManager& save = LoadGame();
    EXPECT_EQ(save.Data(), SaveData110{});
    EXPECT_EQ(save.Level(), 1);
    EXPECT_EQ(save.BuildSlotsOpen(), 3);
    EXPECT_TRUE(save.Sound());
    EXPECT_TRUE(save.Haptic());
    EXPECT_THAT(log.Errors(), IsEmpty());
    EXPECT_THAT(log.Warnings(), IsEmpty());
    EXPECT_FALSE(SaveExists())
        << "nothing is written before the first pause, quit or finished level";
}

TEST_F(SaveGameManagerTest, ExistingSaveIsLoaded) {
    // Must be on disk before the scene loads, because the manager takes its record from the file
    // at that point.
    ASSERT_TRUE(SaveGameFile(folder.Path()).Write(Testing::FullSave()));
    const SaveGameManager& save = LoadGame();
    EXPECT_EQ(save.Data(), Testing::FullSave());
    EXPECT_EQ(save.Level(), 27);
    EXPECT_THAT(Testing::Texts(save.GetOpenRooms()), ElementsAre("Room_Living", "Room_Garage"));
}

struct WriteMoment {
    const char* name;
    std::function<void(SaveGameManager&)> moment;
    // Whether a save file must exist after the moment; when false, the file must be absent
    // altogether, not just out of date.
    bool writes;
    friend void PrintTo(const WriteMoment& row, std::ostream* out) { *out << row.name; }
};

class SaveIsWritten : public SaveGameManagerTest,
                      public ::testing::WithParamInterface<WriteMoment> {};

// The 250 coins are added before the moment, so a written file proves both that a write took place
// and that it carried the latest balance.
TEST_P(SaveIsWritten, OnPauseQuitAndFinishedLevelOnly) {
    SaveGameManager& save = OpenGame();
    save.AddMoney(250);
    GetParam().moment(save);
    ASSERT_EQ(SaveExists(), GetParam().writes);
    if (GetParam().writes) {
        EXPECT_EQ(Saved().money, 250);
    }
    EXPECT_THAT(log.Errors(), IsEmpty());
}

// Resume uses the same notice as Pause but with false, and must not write. The last row does
// nothing after the coins are added, which shows that AddMoney alone never reaches the disk.
INSTANTIATE_TEST_SUITE_P(
    Moments, SaveIsWritten,
    ::testing::Values(
        WriteMoment{"Quit", [](SaveGameManager&) { Engine::Application::NotifyQuit(); }, true},
        WriteMoment{"Pause", [](SaveGameManager&) { Engine::Application::NotifyPause(true); },
                    true},
        WriteMoment{"LevelDone", [](SaveGameManager& save) { save.OnLevelDone(); }, true},
        WriteMoment{"Resume", [](SaveGameManager&) { Engine::Application::NotifyPause(false); },
                    false},
        WriteMoment{"KilledWithoutPause", [](SaveGameManager&) {}, false}),
    Testing::CaseName());

TEST_F(SaveGameManagerTest, FinishedLevelIsInTheFileWithTheNextLevel) {
    SaveGameManager& save = OpenGame();
    save.OnLevelStarted();
    save.OnLevelDone();
    EXPECT_EQ(Saved().level, 2);
    std::vector<Engine::AnalyticsEvent> events;
    using Kind = Engine::AnalyticsEventKind;
    // The SDK keeps all kinds of events in one list, so the level events are picked out before
    // they are counted.
    for (const Engine::AnalyticsEvent& e : sdk.analytics.Events())
        if (e.kind == Kind::LevelStarted || e.kind == Kind::LevelCompleted ||
            e.kind == Kind::LevelFailed)
            events.push_back(e);
    ASSERT_THAT(events, SizeIs(2));
    EXPECT_EQ(events[0].kind, Engine::AnalyticsEventKind::LevelStarted);
    EXPECT_EQ(events[0].level, 1);
    EXPECT_EQ(events[1].kind, Engine::AnalyticsEventKind::LevelCompleted);
}

TEST_F(SaveGameManagerTest, MoneyChangedReceivesEveryNewBalance) {
    SaveGameManager& save = OpenGame();
    auto* moneyChanged = assets.Get<Base::IntValue>("data/values/moneyChanged");
    ASSERT_NE(moneyChanged, nullptr);
    std::vector<int> notices;
    // Added after the game has opened, so notices from loading are not in the list.
    moneyChanged->AddListener([&notices](int money) { notices.push_back(money); });

    save.AddMoney(300);
    save.SpendMoney(500);
    save.AddMoney(-50);
    // The listener gets the new balance, not the amount: 0 + 300 = 300, then 300 - 500 stops at 0,
    // then -50 counts as 50.
    EXPECT_THAT(notices, ElementsAre(300, 0, 50));
    EXPECT_EQ(moneyChanged->Value(), 50);
}

TEST_F(SaveGameManagerTest, CorruptFileIsKeptAsideAndTheGameStartsFresh) {
    // Cut off before its closing braces, so it can't be parsed and even the complete level of 12
    // is not used.
    const std::string damaged = R"({"SaveData100": {"level": 12, "money": 3)";
    folder.Write(SaveGameFile::FileName, damaged);

    SaveGameManager& save = LoadGame();
    EXPECT_EQ(save.Data(), SaveData110{});
    EXPECT_THAT(log.Errors(), SizeIs(1));
    const std::vector<std::string> aside = folder.FilesStartingWith("savegame.json.corrupt-");
    ASSERT_THAT(aside, SizeIs(1));
    EXPECT_EQ(folder.Read(aside.front()), damaged);

    // The fresh record goes to the normal file name on quit, and the copy set aside must keep its
    // text through that write.
    save.AddMoney(10);
    Engine::Application::NotifyQuit();
    EXPECT_EQ(Saved().money, 10);
    EXPECT_EQ(folder.Read(aside.front()), damaged)
        << "writing the fresh save leaves the damaged one alone";
}

TEST_F(SaveGameManagerTest, ItemsWaitForTheRevealOnlyWhenTheyDoNotGoToTheHouse) {
    SaveGameManager& save = OpenGame();
    save.AddItem(ItemId("Chair"));
    // Set between the two items, so the manager has to read the variable at each AddItem rather
    // than once at start. Chair goes straight to the house, while Table is also listed as new.
    sdk.remoteVariables.SetOverride("B_ITEM_TO_HOUSE", false);
    save.AddItem(ItemId("Table"));
    EXPECT_THAT(Testing::Texts(save.GetOwnedItems()), ElementsAre("Chair", "Table"));
    EXPECT_THAT(Testing::Texts(save.GetNewItems()), ElementsAre("Table"));
    // The number is the count of owned items, so the second one gives 002 even though it still
    // waits for its reveal.
    EXPECT_EQ(sdk.analytics.Events().back().name, "House:ItemComplete_002");
}

TEST_F(SaveGameManagerTest, DestroyedManagerStopsListeningToTheApplication) {
    SaveGameManager& save = OpenGame();
    // The in-game panel listens too: it pays coins still in flight before the save goes.
    const std::size_t quitListeners = Engine::Application::OnQuit().ListenerCount();
    const std::size_t pauseListeners = Engine::Application::OnPause().ListenerCount();
    // The save reference must not be used after this. The frame that follows lets the destruction
    // finish before the listeners are counted again.
    runtime.Destroy(save.gameObject());
    Step();
    // Compared with the earlier count because other objects listen as well; exactly one listener,
    // the manager's, must be gone.
    EXPECT_EQ(Engine::Application::OnQuit().ListenerCount(), quitListeners - 1);
    EXPECT_EQ(Engine::Application::OnPause().ListenerCount(), pauseListeners - 1);
    Engine::Application::NotifyQuit();
    EXPECT_FALSE(SaveExists());
}

TEST_F(SaveGameManagerTest, CoinsSpentBeforeTheManagerWokeAreKept) {
    ASSERT_TRUE(SaveGameFile(folder.Path()).Write(Testing::FullSave()));
    // Spender comes first in the list so that it wakes before the manager does. A manager that
    // loaded the file again in its own waking would lose the 40 coins.
    OpenScene(R"([{"name": "Spender", "components": [{"type": "EarlySpender"}]},
                  {"name": "SaveGameManager", "components": [{"type": "SaveGameManager",
                                                             "moneyChanged": "@data/values/moneyChanged"}]}])");
    EXPECT_EQ(SaveGameManager::Instance()->Money(), Testing::FullSave().money + 40);
    Engine::Application::NotifyQuit();
    EXPECT_EQ(Saved().money, Testing::FullSave().money + 40);
}

TEST_F(SaveGameManagerTest, MissingValueAndConfigurationAreReportedNotFatal) {
    // Leaves out moneyChanged, which gives the first error as the scene opens. The second comes
    // later, from AddItem looking for the configuration.
    OpenScene(R"([{"name": "SaveGameManager", "components": [{"type": "SaveGameManager"}]}])");
    SaveGameManager& save = *SaveGameManager::Instance();
    EXPECT_THAT(log.Errors(), ElementsAre(::testing::HasSubstr("no moneyChanged value")));
    save.AddMoney(5);
    save.AddItem(ItemId("Chair"));
    EXPECT_EQ(save.Money(), 5);
    EXPECT_THAT(save.GetNewItems(), IsEmpty())
        << "without the configuration the remote default sends items home";
    EXPECT_THAT(log.Errors(), SizeIs(2)) << "no configuration installed to read itemToHouse from";
}

TEST_F(SaveGameManagerTest, WithoutADataFolderProgressStaysInMemory) {
    Engine::Sdk memoryOnly;
    // Takes over from the fixture's scope for this test, so the manager finds an SDK without a
    // folder. As a local it ends before the fixture's own scope does.
    Engine::Sdk::Scope memoryScope(memoryOnly);
    SaveGameManager& save = OpenGame();
    EXPECT_THAT(log.Warnings(), SizeIs(1));
    save.AddMoney(70);
    Engine::Application::NotifyQuit();
    EXPECT_EQ(save.Money(), 70);
    // Looks in the fixture's folder, which the manager was never given.
    EXPECT_FALSE(SaveExists());
}

} // namespace
} // namespace Zarel
