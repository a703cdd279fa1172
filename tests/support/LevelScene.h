#pragma once

#include "box/Box.h"
#include "flow/GameStateValue.h"
#include "framework/UiManager.h"
#include "level/BoxPack.h"
#include "level/BoxQueue.h"
#include "level/Level.h"
#include "level/LevelMode.h"
#include "orders/Container.h"
#include "platform/random/Random.h"
#include "platform/scene/Application.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"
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
#include "ui/KeyOverlay.h"
#include "ui/ZarelButton.h"

#include <cmath>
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
    // way, and the house waits for the player's tap on its back button; the key of a new
    // room waits to be used.
    void WaitForOpenThroughTheHouse(float seconds = 10) {
        auto* house = Ui().GetOverlay<Zarel::HouseOverlay>();
        const int frames = static_cast<int>(seconds * 60);
        for (int frame = 0; frame < frames && !Shows(Build()->OpenBtn()); ++frame) {
            if (house && house->ShownBackBtn()) TapButton(house->ShownBackBtn());
            UseKeyIfShown();
            Step();
        }
    }

    // Taps "Use it" when the key of a new room waits for the player.
    void UseKeyIfShown() {
        if (Ui().IsOverlayActive<Zarel::KeyOverlay>())
            TapButton(Ui().GetOverlay<Zarel::KeyOverlay>()->UseBtn());
    }

    // Taps Open and waits until the box has arrived and takes taps.
    void OpenNextBox() {
        TapButton(Build()->OpenBtn());
        for (int frame = 0; frame < 300 && !TheLevel().IsBoxPlayable(); ++frame)
            Step();
        ASSERT_TRUE(TheLevel().IsBoxPlayable());
        StepSeconds(1); // the puzzle camera arrives
    }

    // Waits for the delivered pack to land and taps its container open.
    void OpenDeliveredPack() {
        Zarel::BoxPack* pack = nullptr;
        for (int frame = 0; frame < 300 && !(pack = LandedPack()); ++frame)
            Step();
        ASSERT_NE(pack, nullptr) << "no pack landed";
        StepSeconds(0.5f); // the container camera arrives
        ASSERT_TRUE(fingers.TapAt(pack->Container()->transform()->Position() +
                                  Engine::Vector3(0, 0.5f, 0)));
        Step();
        ASSERT_TRUE(pack->Open());
    }
    static Zarel::BoxPack* LandedPack() {
        for (Zarel::BoxPack* pack : Engine::Runtime::Current().FindObjectsOfType<Zarel::BoxPack>())
            if (pack->Container() && std::abs(pack->transform()->Position().y) < 1e-3f &&
                pack->transform()->LocalScale().y > 0.999f)
                return pack;
        return nullptr;
    }

    Testing::TempFolder folder;
    Engine::Sdk sdk{folder.Path()};
    Engine::Sdk::Scope sdkScope{sdk};
    Engine::TouchSimulator fingers{runtime};
};

} // namespace Test
