/*
 * Forwards requests from box code to whatever game systems exist at the moment. Each function
 * looks its target up afresh, through the Main, interface or shake singleton, and does nothing, or
 * returns null, when that target is missing, so callers need no checks before they ask. No state
 * is kept here between calls.
 */
#include "box/LevelLinks.h"

#include "data/EconomyManager.h"
#include "framework/Main.h"
#include "framework/SimpleLensrigShakeManager.h"
#include "framework/UiManager.h"
#include "level/LevelMode.h"
#include "platform/log/Log.h"
#include "presentation/CameraSystem.h"
#include "ui/IngamePanel.h"
#include "ui/LevelCompleteOverlay.h"
#include "ui/TutorialTapOverlay.h"

namespace Zarel::LevelLinks {

namespace {
Base::UiManager* Interface() { return Base::UiManager::HasInstance() ? Base::UiManager::Instance() : nullptr; }
} // namespace

LevelMode* CurrentLevelMode() {
    if (!Main::HasInstance() || !Main::Instance()->GameController()) return nullptr;
    LevelMode* mode = nullptr;
    // The pointer counts only when the lookup succeeds; a current mode of another kind gives null
    // here.
    return Main::Instance()->GameController()->TryGetCurrentGameMode(mode) ? mode : nullptr;
}

void RegisterTap(bool correct) {
    if (LevelMode* mode = CurrentLevelMode()) mode->RegisterTap(correct);
}

// The level mode's camera system is the one among its children.
void BlendLevelCamera(const std::string& cameraName) {
    LevelMode* mode = CurrentLevelMode();
    if (CameraSystem* cameras = mode ? mode->GetComponentInChildren<CameraSystem>(true) : nullptr)
        cameras->BlendTo(cameraName);
}

void Shake(const std::string& shakeName) {
    if (Base::SimpleLensrigShakeManager::HasInstance()) Base::SimpleLensrigShakeManager::Instance()->Shake(shakeName);
}

void CountOpenedBoxCoins(const Engine::Vector3& worldPosition) {
    Base::UiManager* ui = Interface();
    LevelCompleteOverlay* overlay = ui ? ui->ShowOverlay<LevelCompleteOverlay>() : nullptr;
    if (!overlay) return;
    const Variables* variables = Main::HasInstance() ? Main::Instance()->Variables() : nullptr;
    const EconomyManager* economy = variables ? variables->economy.Get() : nullptr;
    // Without an economy the overlay is still called, with 0 coins, rather than left out.
    if (!economy) Engine::Log::Error("No economy in the tuning; an opened box counts no coins");
    overlay->CountLevelCoins(worldPosition, economy ? economy->CoinsForBoxOpened(0) : 0);
}

void HideTapTutorial() {
    if (Base::UiManager* ui = Interface()) ui->HideOverlay<TutorialTapOverlay>();
}

void AddToken() {
    Base::UiManager* ui = Interface();
    // A token is dropped when the current panel is not the in-game one.
    if (IngamePanel* panel = ui ? ui->GetCurrentPanelAs<IngamePanel>() : nullptr) panel->AddToken();
}

} // namespace Zarel::LevelLinks
