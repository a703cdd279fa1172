#pragma once

#include "box/Box.h"
#include "flow/GameStateValue.h"
#include "framework/UiManager.h"
#include "level/BoxQueue.h"
#include "level/Level.h"
#include "level/LevelMode.h"
#include "platform/random/Random.h"
#include "platform/scene/Application.h"
#include "platform/sdk/Sdk.h"
#include "platform/touch/TouchSimulator.h"
#include "platform/ui/UiRect.h"
#include "save/SaveGameFile.h"
#include "save/SaveGameManager.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"
#include "ui/BuildSubPanel.h"
#include "ui/HouseOverlay.h"
#include "ui/IngamePanel.h"
#include "ui/ZarelButton.h"

#include <optional>
#include <string>

namespace Test {

// The game as a player starts it: the game scene over a data folder of its own, from a
// fresh save or from one the test writes first. Taps go through the touch layer.
class LevelScene : public EngineTest {
protected:
    LevelScene() {
        Engine::Application::Reset();
        Engine::Random::InitState(11);
        sdk.Initialize();
    }

    void TearDown() override {
        for (const std::string& error : log.Errors())
            ADD_FAILURE() << "logged: " << error;
    }

    // A save on level `level` whose backlog holds the given boxes, each with the first
    // part of the catalogue's house items inside.
    void WriteSave(int level, std::vector<std::string> boxes, Zarel::SaveData110 record = {}) {
        record.level = level;
        record.orderCount = std::max(record.orderCount, 1);
        for (const std::string& boxId : boxes)
            record.backlog.emplace_back(Zarel::BoxId(boxId), "Sofa_Base");
        ASSERT_TRUE(Zarel::SaveGameFile(folder.Path()).Write(record));
    }

    // The game scene starts and offers its first step (open or order).
    void StartGame() {
        ASSERT_TRUE(runtime.Scenes().LoadScene("Main"));
        Step(2);
    }

    Zarel::LevelMode& Mode() { return *Zarel::LevelMode::Current(); }
    Zarel::Level& TheLevel() { return *Mode().Level(); }
    Zarel::SaveGameManager& Save() { return *Zarel::SaveGameManager::Instance(); }
    Zarel::Base::UiManager& Ui() { return *Zarel::Base::UiManager::Instance(); }
    Zarel::GameStateValue& State() {
        return *assets.Get<Zarel::GameStateValue>("data/values/gameState");
    }
    Zarel::BuildSubPanel* Build() {
        return Mode().IngamePanel()->GetSubPanel<Zarel::BuildSubPanel>();
    }

    static bool Shows(const Zarel::Base::ZarelButton* button) {
        return button && button->gameObject()->ActiveInHierarchy();
    }
    void TapButton(Zarel::Base::ZarelButton* button) {
        ASSERT_TRUE(Shows(button));
        fingers.Tap(button->GetComponent<Engine::UiRect>()->ScreenRect().Center());
    }

    // Steps until the next box can be opened. A collected item flies into the house on the
    // way, and the house waits for the player's tap on its back button.
    void WaitForOpenThroughTheHouse(float seconds = 10) {
        auto* house = Ui().GetOverlay<Zarel::HouseOverlay>();
        const int frames = static_cast<int>(seconds * 60);
        for (int frame = 0; frame < frames && !Shows(Build()->OpenBtn()); ++frame) {
            if (house && house->ShownBackBtn()) TapButton(house->ShownBackBtn());
            Step();
        }
    }

    // Taps Open and waits until the box has arrived and takes taps.
    void OpenNextBox() {
        TapButton(Build()->OpenBtn());
        for (int frame = 0; frame < 300 && !TheLevel().IsBoxPlayable(); ++frame)
            Step();
        ASSERT_TRUE(TheLevel().IsBoxPlayable());
        StepSeconds(1); // the puzzle camera arrives
    }

    Testing::TempFolder folder;
    Engine::Sdk sdk{folder.Path()};
    Engine::Sdk::Scope sdkScope{sdk};
    Engine::TouchSimulator fingers{runtime};
};

} // namespace Test
