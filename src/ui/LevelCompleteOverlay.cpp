/*
 * Gathers a level's coins in the overlay's counter and pays them out through one claim. Show
 * resets the total and hides the claims, CountLevelCoins adds the coins and, after a wait, has
 * ShowClaimBtns offer them. The plain claim goes on to Claim directly or after an interstitial, a
 * rewarded one from its video's callback. ClaimCo then flies the coins and closes the overlay,
 * while PayAtOnce serves an overlay that is inactive or gone. `claimed` allows one claim per
 * showing, and `watching` holds other claims back while a rewarded video runs.
 */
#include "ui/LevelCompleteOverlay.h"

#include "data/ZarelConfig.h"
#include "framework/UiManager.h"
#include "monetisation/ZarelAds.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"
#include "platform/ui/UiRect.h"
#include "presentation/ParticleFx.h"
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
    // Read before the base Show runs, since afterwards the overlay could count as active either
    // way. A second Show while it is open resets the coins but fires no more confetti.
    const bool arriving = !gameObject()->ActiveInHierarchy();
    BasePanel::Show();
    IngamePanel* panel = nullptr;
    if (Base::UiManager::HasInstance() && Base::UiManager::Instance()->TryGetCurrentPanel(panel))
        panel->HideProgress();
    // The save moves on to the next level while the overlay is open; the offers and the
    // top-up are those of the level whose box was opened.
    shownLevel = SaveGameManager::Instance()->Level();
    totalAmount = 0;
    claimed = false;
    swinging = false;
    if (coinCounter) coinCounter->SetValue(0);
    SetShown(claimBtn, false);
    SetShown(claimRvBtn, false);
    SetShown(claimTimingRvBtn, false);
    if (arriving) Celebrate();
}

// Confetti shoots up from both bottom corners over the whole screen. The cannons sit on
// the overlay's parent, so that the paper still falls after the claim closes it.
void LevelCompleteOverlay::Celebrate() {
    Engine::Transform* stage = transform()->Parent() ? transform()->Parent() : transform();
    for (const bool fromLeft : {true, false})
        ParticleFx::SpawnOnInterface(ParticleFx::Confetti(fromLeft), *stage,
                                     Engine::Vector2(fromLeft ? 0.0f : 1.0f, 0.12f));
}

void LevelCompleteOverlay::SetShown(const Engine::Ref<Base::ZarelButton>& button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

void LevelCompleteOverlay::AddCoins(const Engine::Vector3& position, int amount,
                                    CoinCounter::Coinsplosion burst) {
    // Added before the counter is looked at, so the coins are still claimed when no counter is
    // set.
    totalAmount += amount;
    if (!coinCounter) return;
    coinCounter->SetActive(true);
    coinCounter->RewardCoins(position, amount, nullptr, burst);
}

void LevelCompleteOverlay::CountLevelCoins(const Engine::Vector3& position, int amount) {
    StartRoutine(CountLevelCoinsCo(position, amount));
}

// `position` is taken by value because a coroutine keeps a reference parameter as a reference,
// which could dangle once the caller has returned.
Engine::Routine LevelCompleteOverlay::CountLevelCoinsCo(Engine::Vector3 position, int amount) {
    AddCoins(position, amount, CoinCounter::Coinsplosion::Wide);
    co_await Engine::WaitSeconds(CountSeconds);
    ShowClaimBtns(false);
}

// Readiness outranks everything: `forceTiming` overrides the level but not a missing video. With a
// video ready, level 6 offers the game and level 7 does not.
bool LevelCompleteOverlay::OffersTiming(int level, bool rewardedReady, bool forceTiming) {
    return rewardedReady && (forceTiming || level % TimingLevelInterval == 0);
}

bool LevelCompleteOverlay::RewardedVideoReady() {
    ZarelAds* ads = ZarelAds::Game();
    return ads && ads->IsRewardedVideoReady();
}

void LevelCompleteOverlay::ShowClaimBtns(bool forceTiming) {
    const bool ready = RewardedVideoReady();
    const bool timing = OffersTiming(shownLevel, ready, forceTiming);
    // One rewarded button shows at a time. With no video ready it is the doubled one, greyed out
    // by the call below.
    SetShown(claimRvBtn, !timing);
    SetShown(claimTimingRvBtn, timing);
    if (claimRvBtn) claimRvBtn->SetInteractable(ready);
    if (claimTimingRvBtn) claimTimingRvBtn->SetInteractable(ready);
    swinging = timing;
    // From zero the sine starts at the centre, so each offer opens with the same swing.
    swingClock = 0;
    if (ZarelAds* ads = ZarelAds::Game())
        ads->SuggestRewardedVideo(timing ? RvTimingId : RvDoubleId);
    StartRoutine(ShowClaimBtnsCo());
}

Engine::Routine LevelCompleteOverlay::ShowClaimBtnsCo() {
    co_await Engine::WaitSeconds(ClaimButtonDelay);
    // A rewarded claim can land within the delay; the plain button must not return after it.
    if (!claimed) SetShown(claimBtn, true);
}

void LevelCompleteOverlay::Update() {
    if (!swinging || !timingIndicator) return;
    swingClock += Engine::Runtime::Current().GetTime().DeltaTime();
    Engine::Vector2 at = timingIndicator->AnchoredPosition();
    // One full swing takes 1 / 0.8 = 1.25 seconds: the indicator reaches 200 after about 0.31
    // seconds, is back at the centre after 0.625 and reaches -200 after about 0.94.
    at.x = SwingReach * std::sin(swingClock * SwingsPerSecond * 2 * 3.14159265f);
    timingIndicator->SetAnchoredPosition(at);
}

// With an interstitial after the level, the coins are paid once it is over.
void LevelCompleteOverlay::OnClaimClicked() {
    if (claimed || watching) return;
    claimed = true;
    SetShown(claimBtn, false);
    SetShown(claimRvBtn, false);
    SetShown(claimTimingRvBtn, false);
    // Copied now, because a new Show during the interstitial would set the total back to zero.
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
    ClaimWithVideo(RvDoubleId, 2, claimX2Sfx);
}

// A video that pays nothing leaves every offer as it was; the plain claim still pays.
// A video that ends after the overlay is gone pays into the save all the same.
void LevelCompleteOverlay::ClaimWithVideo(const char* placement, int multiplier,
                                          const Engine::Ref<AudioSfx>& sfx) {
    if (claimed || watching || !RewardedVideoReady()) return;
    watching = true;
    // The multiplied amount is settled before the video, so nothing that happens to the total
    // meanwhile changes the reward.
    const int amount = totalAmount * multiplier;
    const Engine::LifeToken alive = Life();
    ZarelAds::Game()->ShowRewardVideo(
        placement,
        [this, alive, amount, sfx, level = shownLevel] {
            // The token is tested before any member is touched, since `this` may be destroyed by
            // now. That is why the level, amount and sound are captured by value and PayAtOnce is
            // static.
            if (!Engine::IsAlive(alive)) {
                PayAtOnce(level, amount);
                return;
            }
            watching = false;
            if (claimed) return;
            claimed = true;
            if (sfx) sfx->Play();
            Claim(amount);
        },
        [this, alive] {
            // Reopens the claims: while `watching` stays set, every claim handler returns early.
            if (Engine::IsAlive(alive)) watching = false;
        });
}

// The absolute value makes both sides of the centre equal. Distances below 50 give 5, from 50 up
// to but not including 150 give 3, and the rest give 2: -49 earns 5, 50 earns 3 and 150 earns 2.
int LevelCompleteOverlay::TimingMultiplier(float indicatorX) {
    const float distance = std::abs(indicatorX);
    return distance < 50 ? 5 : distance < 150 ? 3 : 2;
}

void LevelCompleteOverlay::OnClaimTimingRvClicked() {
    if (claimed || watching) return;
    // Stops the indicator before its position is read, so the multiplier matches what the player
    // sees. A missing indicator counts as 200 and earns 2.
    swinging = false;
    const int multiplier =
        TimingMultiplier(timingIndicator ? timingIndicator->AnchoredPosition().x : SwingReach);
    ClaimWithVideo(RvTimingId, multiplier, claimTimingSfx);
}

// The top-up replaces the amount when it is larger and is never added to it. On level 6 with 500
// coins, a claim of 100 pays the missing 250; with 700 coins only 50 are missing, so it pays 100.
// The subtraction is done in a wider type so that it cannot overflow.
int LevelCompleteOverlay::ClaimAmount(int level, int money, int amount) {
    const long long missing = static_cast<long long>(TopUpMoney) - money;
    return level == TopUpLevel && missing > amount ? static_cast<int>(missing) : amount;
}

void LevelCompleteOverlay::PayAtOnce(int level, int amount) {
    SaveGameManager* save = SaveGameManager::Instance();
    save->AddMoney(ClaimAmount(level, save->Money(), amount));
}

void LevelCompleteOverlay::Claim(int amount) {
    // An overlay that is already inactive skips the flight, the wait and the Hide of ClaimCo, and
    // the coins go straight into the save.
    if (!gameObject()->ActiveInHierarchy()) {
        PayAtOnce(shownLevel, amount);
        return;
    }
    StartRoutine(ClaimCo(amount));
}

// The coins fly from the overlay's counter to the in-game panel's, which pays them into
// the save; without that panel they are paid at once.
Engine::Routine LevelCompleteOverlay::ClaimCo(int amount) {
    SaveGameManager* save = SaveGameManager::Instance();
    IngamePanel* panel = nullptr;
    // `panel` stays null without a UI manager, which leads to the direct payment below.
    if (Base::UiManager::HasInstance()) Base::UiManager::Instance()->TryGetCurrentPanel(panel);
    // The top-up counts the coins still flying to the panel as the player's.
    const int money = save->Money() + (panel ? panel->CoinsRewarding() : 0);
    const int paid = ClaimAmount(shownLevel, money, amount);
    SetShown(claimBtn, false);
    SetShown(claimRvBtn, false);
    const auto* from = coinCounter ? coinCounter->GetComponent<Engine::UiRect>() : nullptr;
    // The counter's centre is taken while it is still shown; it is switched off only afterwards.
    const Engine::Vector2 origin = from ? from->ScreenRect().Center() : Engine::Vector2(0);
    if (coinCounter) coinCounter->SetActive(false);
    // The panel pays the coins into the save itself, so only one of these branches may run.
    if (panel)
        panel->RewardCoinsOnCollection(origin, paid);
    else
        save->AddMoney(paid);
    // Keeps the overlay open for 0.8 seconds after the coins set off.
    co_await Engine::WaitSeconds(ClaimSeconds);
    Hide();
}

} // namespace Zarel
