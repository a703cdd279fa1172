/*
 * Runs the overlay from opening to payout. Show keeps the claim button hidden but ready,
 * OnItemFreed reveals it or closes the overlay, and a click starts ClaimCo, which pays and then
 * hides. The move count comes from the listener found in Awake, the coins per move from the
 * economy manager.
 */
#include "ui/MoveOverlay.h"

#include "data/EconomyManager.h"
#include "data/ZarelConfig.h"
#include "framework/UiManager.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiText.h"
#include "ui/IngamePanel.h"
#include "ui/MoveCounter.h"

#include <string>

namespace Zarel {
ENGINE_REGISTER_COMPONENT(MoveOverlay)

void MoveOverlay::Awake() {
    // Looked up here because it is not among the reflected fields. Without it MovesLeft gives 0,
    // so OnItemFreed closes the overlay.
    movesLeft = GetComponent<Base::IntValueListener>();
    if (!movesLeft)
        Engine::Log::Error("MoveOverlay: no IntValueListener on its object; no moves to pay");
    if (!claimBtn || !counter || !economyManager)
        Engine::Log::Error("MoveOverlay: a claim button, counter or economy is not set");
    if (claimBtn) claimBtn->AddListener(Engine::Action::Bind(this, &MoveOverlay::OnClaimClicked));
}

void MoveOverlay::Show() {
    BasePanel::Show();
    SetMoveCounterActive(true);
    SetClaimButtonActive(false);
    if (claimBtn) claimBtn->SetInteractable(true);
    if (coinsPerMoveLeft) coinsPerMoveLeft->SetText("+" + std::to_string(CoinsPerMove()));
}

void MoveOverlay::Hide() {
    if (counter) counter->Play(MoveCounter::Cue::Reset);
    BasePanel::Hide();
}

void MoveOverlay::SetMoveCounterActive(bool active) {
    const ZarelConfig* config = ZarelConfig::Game();
    // A missing config hides the counter too, whatever the caller asks for.
    if (counter) counter->gameObject()->SetActive(active && config && config->moves);
}

void MoveOverlay::OnItemFreed() {
    if (MovesLeft() <= 0) {
        Hide();
        return;
    }
    SetClaimButtonActive(true);
    if (counter) counter->Play(MoveCounter::Cue::Complete);
}

void MoveOverlay::SetClaimButtonActive(bool active) {
    if (claimBtn) claimBtn->gameObject()->SetActive(active);
}

void MoveOverlay::OnClaimClicked() {
    // Hidden before the routine starts, so a second tap cannot start another ClaimCo over the same
    // moves.
    SetClaimButtonActive(false);
    StartRoutine(ClaimCo());
}

// Each spare move pays a box's coins with the wide burst from the overlay's centre.
Engine::Routine MoveOverlay::ClaimCo() {
    co_await Engine::WaitSeconds(ClaimStartSeconds);
    IngamePanel* panel = nullptr;
    if (Base::UiManager::HasInstance()) Base::UiManager::Instance()->TryGetCurrentPanel(panel);
    const Engine::Vector2 from =
        coinsplosionCenter ? coinsplosionCenter->ScreenRect().Center() : Engine::Vector2(0);
    // Counts down a local copy; the listener's own value is not lowered here. With 3 moves left it
    // pays three times while the counter goes 2, 1, 0, and the overlay closes after about 0.6 + 3
    // * 0.3 + 0.8 = 2.3 seconds.
    for (int left = MovesLeft(); left > 0;) {
        if (counter) counter->Play(MoveCounter::Cue::Claim);
        if (panel) panel->RewardCoinsOnBoxOpened(from, CoinsPerMove());
        --left;
        if (counter) counter->SetCount(left);
        co_await Engine::WaitSeconds(PerMoveSeconds);
    }
    co_await Engine::WaitSeconds(CloseSeconds);
    Hide();
}

int MoveOverlay::CoinsPerMove() const {
    // Both the "+" label and each payout ask here; without an economy both come to 0.
    return economyManager ? economyManager->CoinsForBoxOpened(1) : 0;
}

int MoveOverlay::MovesLeft() const {
    return movesLeft ? movesLeft->CurrentValue() : 0;
}

} // namespace Zarel
