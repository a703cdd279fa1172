#include "ui/LevelCompleteOverlay.h"

#include "framework/UiManager.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiRect.h"
#include "save/SaveGameManager.h"
#include "ui/IngamePanel.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(LevelCompleteOverlay)

void LevelCompleteOverlay::Awake() {
    if (claimBtn) claimBtn->AddListener(Engine::Action::Bind(this, &LevelCompleteOverlay::OnClaimClicked));
}

void LevelCompleteOverlay::Show() {
    BasePanel::Show();
    totalAmount = 0;
    SetClaimButtonShown(false);
}

void LevelCompleteOverlay::SetClaimButtonShown(bool shown) {
    if (claimBtn) claimBtn->gameObject()->SetActive(shown);
}

void LevelCompleteOverlay::AddCoins(const Engine::Vector3&, int amount, CoinCounter::Coinsplosion) {
    totalAmount += amount;
}

void LevelCompleteOverlay::CountLevelCoins(const Engine::Vector3& position, int amount) {
    StartRoutine(CountLevelCoinsCo(position, amount));
}

Engine::Routine LevelCompleteOverlay::CountLevelCoinsCo(Engine::Vector3 position, int amount) {
    AddCoins(position, amount, CoinCounter::Coinsplosion::Wide);
    co_await Engine::WaitSeconds(CountSeconds);
    ShowClaimBtns(false);
}

void LevelCompleteOverlay::ShowClaimBtns(bool) { StartRoutine(ShowClaimBtnsCo()); }

Engine::Routine LevelCompleteOverlay::ShowClaimBtnsCo() {
    co_await Engine::WaitSeconds(ClaimButtonDelay);
    SetClaimButtonShown(true);
}

void LevelCompleteOverlay::OnClaimClicked() { StartRoutine(ClaimCo(totalAmount)); }

int LevelCompleteOverlay::ClaimAmount(int level, int money, int amount) {
    const long long missing = static_cast<long long>(TopUpMoney) - money;
    return level == TopUpLevel && missing > amount ? static_cast<int>(missing) : amount;
}

// The coins fly from the claim to the in-game panel's counter, which pays them into the
// save; without that panel they are paid at once.
Engine::Routine LevelCompleteOverlay::ClaimCo(int amount) {
    SaveGameManager* save = SaveGameManager::Instance();
    const int paid = ClaimAmount(save->Level(), save->Money(), amount);
    const auto* from = claimBtn ? claimBtn->GetComponent<Engine::UiRect>() : nullptr;
    const Engine::Vector2 origin = from ? from->ScreenRect().Center() : Engine::Vector2(0);
    SetClaimButtonShown(false);
    IngamePanel* panel = nullptr;
    if (Base::UiManager::HasInstance() && Base::UiManager::Instance()->TryGetCurrentPanel(panel))
        panel->RewardCoinsOnCollection(origin, paid);
    else
        save->AddMoney(paid);
    co_await Engine::WaitSeconds(ClaimSeconds);
    Hide();
}

} // namespace Zarel
