/*
 * Sells a completed item for coins, once per presentation. ShowSellBtns stores the value, puts out
 * one of the two rewarded offers and starts a routine that brings the plain button later. A tap
 * reaches its claim handler, which ends in Sell, at once for the plain claim or from the video's
 * callback for an offer. Sell starts SellCo, which hides the offers, pays, waits and then tells
 * the overlay. The handlers share `selling`: a sale sets it and the next ShowSellBtns clears it.
 */
#include "ui/ItemCompleteSellHat.h"

#include "framework/UiManager.h"
#include "monetisation/ZarelAds.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiText.h"
#include "save/SaveGameManager.h"
#include "ui/IngamePanel.h"
#include "ui/ItemCompleteOverlay.h"
#include "ui/LevelCompleteOverlay.h"

#include <cmath>
#include <string>

namespace Zarel {
ENGINE_REGISTER_COMPONENT(ItemCompleteSellHat)

namespace {
void SetShown(const Engine::Ref<Base::ZarelButton>& button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

bool RewardedVideoReady() {
    ZarelAds* ads = ZarelAds::Game();
    return ads && ads->IsRewardedVideoReady();
}
} // namespace

void ItemCompleteSellHat::Awake() {
    // A missing reference is reported here and then tested again at each use, so the buttons that
    // are set still work.
    if (!sellBtn || !sellRvBtn || !sellTimingRvBtn || !timingIndicator)
        Engine::Log::Error("ItemCompleteSellHat: a sell button or the timing indicator is not set");
    if (sellBtn)
        sellBtn->AddListener(Engine::Action::Bind(this, &ItemCompleteSellHat::OnClaimClicked));
    if (sellRvBtn)
        sellRvBtn->AddListener(Engine::Action::Bind(this, &ItemCompleteSellHat::OnClaimRvClicked));
    if (sellTimingRvBtn)
        sellTimingRvBtn->AddListener(
            Engine::Action::Bind(this, &ItemCompleteSellHat::OnClaimTimingRvClicked));
}

// Without a ready video OffersTiming is false, so the doubled offer appears but takes no tap, and
// the plain claim is the one left to the player.
void ItemCompleteSellHat::ShowSellBtns(int value, bool forceTiming) {
    itemValue = value;
    selling = false;
    if (valueText) valueText->SetText(std::to_string(value));
    SetShown(sellBtn, false);
    const bool ready = RewardedVideoReady();
    // With a ready video, level 9 gives the timing game (9 % 3 == 0) and level 10 the doubled
    // offer; `forceTiming` gives the game on either.
    const bool timing = LevelCompleteOverlay::OffersTiming(SaveGameManager::Instance()->Level(),
                                                           ready, forceTiming);
    SetShown(sellRvBtn, !timing);
    SetShown(sellTimingRvBtn, timing);
    if (sellRvBtn) sellRvBtn->SetInteractable(ready);
    if (sellTimingRvBtn) sellTimingRvBtn->SetInteractable(ready);
    swinging = timing;
    swingClock = 0;
    if (ZarelAds* ads = ZarelAds::Game())
        ads->SuggestRewardedVideo(timing ? RvTimingId : RvDoubleId);
    else
        Engine::Log::Error("ItemCompleteSellHat: no adverts are installed; the offers take no tap");
    StartRoutine(ShowSellBtnsCo());
}

Engine::Routine ItemCompleteSellHat::ShowSellBtnsCo() {
    co_await Engine::WaitSeconds(SellButtonDelay);
    // A sale made during the delay has already hidden the offers; without this test the plain
    // button would come back after it.
    if (!selling) SetShown(sellBtn, true);
}

// The indicator swings as the level-complete overlay's does, so that a player reads
// both timing games alike.
void ItemCompleteSellHat::Update() {
    if (!swinging || !timingIndicator) return;
    swingClock += Engine::Runtime::Current().GetTime().DeltaTime();
    Engine::Vector2 at = timingIndicator->AnchoredPosition();
    at.x = LevelCompleteOverlay::SwingReach *
           std::sin(swingClock * LevelCompleteOverlay::SwingsPerSecond * 2 * 3.14159265f);
    timingIndicator->SetAnchoredPosition(at);
}

void ItemCompleteSellHat::StopIndicatorAt(float x) {
    // Cleared first, or the next Update would move the indicator off `x` again.
    swinging = false;
    if (!timingIndicator) return;
    Engine::Vector2 at = timingIndicator->AnchoredPosition();
    at.x = x;
    timingIndicator->SetAnchoredPosition(at);
}

void ItemCompleteSellHat::OnClaimClicked() {
    if (selling) return;
    Sell(itemValue);
}

void ItemCompleteSellHat::OnClaimRvClicked() {
    if (selling) return;
    SellForRewardedVideo(RvDoubleId, 2);
}

void ItemCompleteSellHat::OnClaimTimingRvClicked() {
    // The swing stops before the position is read, so the multiplier belongs to the place where
    // the player sees the indicator rest.
    swinging = false;
    if (selling) return;
    // A missing indicator counts as the far end of the swing, 200, which earns the lowest
    // multiplier, 2.
    const float x =
        timingIndicator ? timingIndicator->AnchoredPosition().x : LevelCompleteOverlay::SwingReach;
    SellForRewardedVideo(RvTimingId, LevelCompleteOverlay::TimingMultiplier(x));
}

// A video that fails sells nothing: the plain claim and the offer stay.
void ItemCompleteSellHat::SellForRewardedVideo(const char* placement, int multiplier) {
    ZarelAds* ads = ZarelAds::Game();
    if (!ads || !ads->IsRewardedVideoReady()) return;
    const Engine::Ref<ItemCompleteSellHat> self = this;
    // Fixed before the video starts: an item worth 30 with the indicator stopped at 20 sells for 5
    // * 30 = 150.
    const int value = multiplier * itemValue;
    ads->ShowRewardVideo(
        placement,
        [self, value] {
            // The plain claim stays open during the video, so the hat may have sold, or be gone,
            // by the time the reward arrives.
            if (self && !self->selling) self->Sell(value);
        },
        [] {});
}

void ItemCompleteSellHat::Sell(int value) {
    // Set before the routine starts, so that a second tap finds the sale already made.
    selling = true;
    swinging = false;
    StartRoutine(SellCo(value));
}

// The coins fly from the plain button to the in-game panel's counter, which pays them
// into the save; without that panel they are paid at once.
Engine::Routine ItemCompleteSellHat::SellCo(int value) {
    HideOffers();
    const auto* from = sellBtn ? sellBtn->GetComponent<Engine::UiRect>() : nullptr;
    const Engine::Vector2 origin = from ? from->ScreenRect().Center() : Engine::Vector2(0);
    IngamePanel* panel = nullptr;
    // Exactly one branch pays; the panel adds the coins to the save itself, so paying in both
    // would count them twice.
    if (Base::UiManager::HasInstance() && Base::UiManager::Instance()->TryGetCurrentPanel(panel))
        panel->RewardCoinsOnCollection(origin, value);
    else
        SaveGameManager::Instance()->AddMoney(value);
    co_await Engine::WaitSeconds(AfterSaleSeconds);
    if (auto* overlay = GetComponentInParent<ItemCompleteOverlay>()) overlay->OnSellItem();
}

void ItemCompleteSellHat::HideOffers() {
    SetShown(sellBtn, false);
    SetShown(sellRvBtn, false);
    SetShown(sellTimingRvBtn, false);
}

} // namespace Zarel
