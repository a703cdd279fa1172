#include "ui/LevelCompleteOverlay.h"

#include "data/ZarelConfig.h"
#include "framework/UiManager.h"
#include "monetisation/ZarelAds.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/UiRect.h"
#include "save/SaveGameManager.h"
#include "ui/IngamePanel.h"

#include <cmath>

namespace Zarel {
ENGINE_REGISTER_COMPONENT(LevelCompleteOverlay)

void LevelCompleteOverlay::Awake() {
    if (!coinCounter || !claimBtn || !claimRvBtn || !claimTimingRvBtn || !timingIndicator)
        Engine::Log::Error(
            "LevelCompleteOverlay: a counter, claim button or timing indicator is not set");
    if (claimBtn)
        claimBtn->AddListener(Engine::Action::Bind(this, &LevelCompleteOverlay::OnClaimClicked));
    if (claimRvBtn)
        claimRvBtn->AddListener(
            Engine::Action::Bind(this, &LevelCompleteOverlay::OnClaimRvClicked));
    if (claimTimingRvBtn)
        claimTimingRvBtn->AddListener(
            Engine::Action::Bind(this, &LevelCompleteOverlay::OnClaimTimingRvClicked));
}

// The level's progress makes way for the freed part and the celebration.
void LevelCompleteOverlay::Show() {
    BasePanel::Show();
    IngamePanel* panel = nullptr;
    if (Base::UiManager::HasInstance() && Base::UiManager::Instance()->TryGetCurrentPanel(panel))
        panel->HideProgress();
    totalAmount = 0;
    claimed = false;
    swinging = false;
    if (coinCounter) coinCounter->SetValue(0);
    SetShown(claimBtn, false);
    SetShown(claimRvBtn, false);
    SetShown(claimTimingRvBtn, false);
}

void LevelCompleteOverlay::SetShown(const Engine::Ref<Base::ZarelButton>& button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

void LevelCompleteOverlay::AddCoins(const Engine::Vector3& position, int amount,
                                    CoinCounter::Coinsplosion burst) {
    totalAmount += amount;
    if (!coinCounter) return;
    coinCounter->SetActive(true);
    coinCounter->RewardCoins(position, amount, nullptr, burst);
}

void LevelCompleteOverlay::CountLevelCoins(const Engine::Vector3& position, int amount) {
    StartRoutine(CountLevelCoinsCo(position, amount));
}

Engine::Routine LevelCompleteOverlay::CountLevelCoinsCo(Engine::Vector3 position, int amount) {
    AddCoins(position, amount, CoinCounter::Coinsplosion::Wide);
    co_await Engine::WaitSeconds(CountSeconds);
    ShowClaimBtns(false);
}

bool LevelCompleteOverlay::OffersTiming(int level, bool rewardedReady, bool forceTiming) {
    return rewardedReady && (forceTiming || level % TimingLevelInterval == 0);
}

void LevelCompleteOverlay::ShowClaimBtns(bool forceTiming) {
    const bool ready = RewardedVideoReady();
    const bool timing = OffersTiming(SaveGameManager::Instance()->Level(), ready, forceTiming);
    SetShown(claimRvBtn, !timing);
    SetShown(claimTimingRvBtn, timing);
    if (claimRvBtn) claimRvBtn->SetInteractable(ready);
    if (claimTimingRvBtn) claimTimingRvBtn->SetInteractable(ready);
    swinging = timing;
    swingClock = 0;
    StartRoutine(ShowClaimBtnsCo());
}

Engine::Routine LevelCompleteOverlay::ShowClaimBtnsCo() {
    co_await Engine::WaitSeconds(ClaimButtonDelay);
    if (!claimed) SetShown(claimBtn, true);
}

void LevelCompleteOverlay::Update() {
    if (!swinging || !timingIndicator) return;
    swingClock += Engine::Runtime::Current().GetTime().DeltaTime();
    Engine::Vector2 at = timingIndicator->AnchoredPosition();
    at.x = SwingReach * std::sin(swingClock * SwingsPerSecond * 2 * 3.14159265f);
    timingIndicator->SetAnchoredPosition(at);
}

// With an interstitial after the level, the coins are paid once it is over.
void LevelCompleteOverlay::OnClaimClicked() {
    if (claimed) return;
    claimed = true;
    SetShown(claimBtn, false);
    SetShown(claimRvBtn, false);
    SetShown(claimTimingRvBtn, false);
    const int amount = totalAmount;
    const ZarelConfig* config = ZarelConfig::Game();
    ZarelAds* ads = ZarelAds::Game();
    if (config && ads && config->ShowIsAfterLevel()) {
        Engine::Ref<LevelCompleteOverlay> self = this;
        ads->ShowInterstitial(SaveGameManager::Instance()->Level(), InterstitialPlacement,
                              [self, amount] {
                                  if (self) self->Claim(amount);
                              });
        return;
    }
    if (!config || !ads)
        Engine::Log::Error(
            "LevelCompleteOverlay: no configuration or adverts; the claim asks for none");
    Claim(amount);
}

void LevelCompleteOverlay::OnClaimRvClicked() {
    if (claimed || !RewardedVideoReady()) return;
    claimed = true;
    if (claimX2Sfx) claimX2Sfx->Play();
    Claim(2 * totalAmount);
}

int LevelCompleteOverlay::TimingMultiplier(float indicatorX) {
    const float distance = std::abs(indicatorX);
    return distance < 50 ? 5 : distance < 150 ? 3 : 2;
}

void LevelCompleteOverlay::OnClaimTimingRvClicked() {
    swinging = false;
    if (claimed || !RewardedVideoReady()) return;
    claimed = true;
    const int multiplier =
        TimingMultiplier(timingIndicator ? timingIndicator->AnchoredPosition().x : SwingReach);
    if (claimTimingSfx) claimTimingSfx->Play();
    Claim(totalAmount * multiplier);
}

int LevelCompleteOverlay::ClaimAmount(int level, int money, int amount) {
    const long long missing = static_cast<long long>(TopUpMoney) - money;
    return level == TopUpLevel && missing > amount ? static_cast<int>(missing) : amount;
}

void LevelCompleteOverlay::Claim(int amount) {
    if (!gameObject()->ActiveInHierarchy()) {
        SaveGameManager* save = SaveGameManager::Instance();
        save->AddMoney(ClaimAmount(save->Level(), save->Money(), amount));
        return;
    }
    StartRoutine(ClaimCo(amount));
}

// The coins fly from the overlay's counter to the in-game panel's, which pays them into
// the save; without that panel they are paid at once.
Engine::Routine LevelCompleteOverlay::ClaimCo(int amount) {
    SaveGameManager* save = SaveGameManager::Instance();
    const int paid = ClaimAmount(save->Level(), save->Money(), amount);
    SetShown(claimBtn, false);
    SetShown(claimRvBtn, false);
    const auto* from = coinCounter ? coinCounter->GetComponent<Engine::UiRect>() : nullptr;
    const Engine::Vector2 origin = from ? from->ScreenRect().Center() : Engine::Vector2(0);
    if (coinCounter) coinCounter->SetActive(false);
    IngamePanel* panel = nullptr;
    if (Base::UiManager::HasInstance() && Base::UiManager::Instance()->TryGetCurrentPanel(panel))
        panel->RewardCoinsOnCollection(origin, paid);
    else
        save->AddMoney(paid);
    co_await Engine::WaitSeconds(ClaimSeconds);
    Hide();
}

} // namespace Zarel
