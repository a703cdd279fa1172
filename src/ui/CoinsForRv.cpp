#include "ui/CoinsForRv.h"

#include "data/EconomyManager.h"
#include "monetisation/ZarelAds.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiText.h"
#include "save/SaveGameManager.h"
#include "ui/IngamePanel.h"
#include "ui/ZarelButton.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(CoinsForRv)

namespace {
void PayCoins(int coins) {
    if (SaveGameManager::HasInstance())
        SaveGameManager::Instance()->AddMoney(coins);
    else
        Engine::Log::Error("CoinsForRv: no save game to pay " + std::to_string(coins) +
                           " coins into");
}

bool VideoReady() {
    ZarelAds* ads = ZarelAds::Game();
    return ads && ads->IsRewardedVideoReady();
}
} // namespace

void CoinsForRv::Awake() {
    value = EconomyManager::CoinsForRv();
    button = GetComponentInChildren<Base::ZarelButton>(true);
    if (!button) {
        Engine::Log::Error("CoinsForRv on " + gameObject()->Name() + " has no button");
        return;
    }
    button->AddListener(Engine::Action::Bind(this, &CoinsForRv::OnClick));
    if (auto* label = button->GetComponentInChildren<Engine::UiText>(true))
        label->SetText("+" + std::to_string(value));
}

void CoinsForRv::OnEnable() {
    showingRv = false;
    if (button) button->SetInteractable(false);
    if (ZarelAds* ads = ZarelAds::Game()) ads->SuggestRewardedVideo(rvPlacementId);
    Update();
}

void CoinsForRv::Update() {
    if (showingRv || !button) return;
    const bool ready = VideoReady();
    if (button->interactable() != ready) button->SetInteractable(ready);
}

void CoinsForRv::OnClick() {
    if (!VideoReady()) return;
    if (button) button->SetInteractable(false);
    showingRv = true;
    // The video may end after this button is gone; the coins are the player's all the same.
    const Engine::LifeToken alive = Life();
    ZarelAds::Game()->ShowRewardVideo(
        rvPlacementId,
        [this, alive, coins = value] {
            if (Engine::IsAlive(alive))
                OnRvSuccess();
            else
                PayCoins(coins);
        },
        [this, alive] {
            if (Engine::IsAlive(alive)) OnRvFailed();
        });
}

// The coins fly from the button to the in-game panel's counter, which pays them into the
// save when they are in (at once without the panel). `showingRv` stays set, so the button
// stays off until it is enabled again.
void CoinsForRv::OnRvSuccess() {
    auto* panel = GetComponentInParent<IngamePanel>();
    const auto* rect = button ? button->GetComponent<Engine::UiRect>() : nullptr;
    if (panel && rect && gameObject()->ActiveInHierarchy())
        panel->RewardCoinsOnCollection(rect->ScreenRect().Center(), value);
    else
        PayCoins(value);
}

void CoinsForRv::OnRvFailed() {
    showingRv = false;
}

} // namespace Zarel
