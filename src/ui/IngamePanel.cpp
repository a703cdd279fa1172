/*
 * Switches the displays of the panel between its views and carries rewarded coins from a burst on
 * screen into the save game. A reward adds to coinsRewarding and starts the counter; the end of
 * the count, or a disable, destroy, pause or quit before it, pays the whole sum through
 * PayCoinsInFlight. Awake has to run first: it collects the sub-panels by type, connects the
 * listeners and lists what steps aside for the options.
 */
#include "ui/IngamePanel.h"

#include "data/ZarelConfig.h"
#include "framework/UiManager.h"
#include "platform/event/BoundEvent.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Application.h"
#include "platform/ui/UiImage.h"
#include "save/SaveGameManager.h"
#include "ui/BuildSubPanel.h"
#include "ui/CoinCounter.h"
#include "ui/IngameBoxProgress.h"
#include "ui/IngameLevelNumber.h"
#include "ui/IngameWorldProgress.h"
#include "ui/MoveCounter.h"
#include "ui/OptionsOverlay.h"
#include "ui/PuzzleSubPanel.h"
#include "ui/TokenCounter.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(IngamePanel)
ENGINE_METHOD(IngamePanel, OnMoneyChanged)
ENGINE_METHOD(IngamePanel, OnAutoBuildOn)
ENGINE_METHOD(IngamePanel, OnAutoBuildClosed)

namespace {

// Switches the whole game object of a component and skips a null reference, so the views below can
// list their displays without checking each one.
template <class T> void SetShown(const Engine::Ref<T>& element, bool shown) {
    if (element) element->gameObject()->SetActive(shown);
}

// Without a configuration (logged at creation) the switchable displays stay hidden.
bool MovesShown() {
    const ZarelConfig* config = ZarelConfig::Game();
    return config && config->moves;
}

} // namespace

void IngamePanel::Awake() {
    // The key is the panel's dynamic type, so GetSubPanel finds a panel by its exact class and not
    // by a base class. Of two panels of one type the first found stays, as try_emplace leaves an
    // existing key alone.
    for (Base::SubPanelBase* panel : GetComponentsInChildren<Base::SubPanelBase>(true))
        subPanels.try_emplace(std::type_index(typeid(*panel)), panel);
    if (coinCounter)
        coinCounter->OnCountDone.AddListener(this, &IngamePanel::OnCoinsRewarded);
    else
        Engine::Log::Error("IngamePanel: no coin counter is set; rewarded coins are paid at once");
    if (optionsBtn)
        optionsBtn->AddListener(Engine::Action::Bind(this, &IngamePanel::OnOptionsClicked));
    else
        Engine::Log::Error("IngamePanel: no options button is set; the options cannot be opened");
    hideOnOptionsBase.clear();
    if (coinCounter) hideOnOptionsBase.emplace_back(coinCounter->gameObject());
    if (optionsBtn) hideOnOptionsBase.emplace_back(optionsBtn->gameObject());
    // GetSubPanel reads the map filled at the top of this method, so this lookup has to come after
    // that loop.
    if (auto* build = GetSubPanel<BuildSubPanel>())
        hideOnOptionsBase.emplace_back(build->gameObject());
    if (!levelNumber || !boxProgress || !worldProgress || !tokenCounter || !moveCounter)
        Engine::Log::Error("IngamePanel: a level number, box progress, world progress, token or "
                           "move counter is not set");
    if (!ZarelConfig::Game())
        Engine::Log::Error("IngamePanel: no configuration; the moves and tokens stay hidden");
    // These events belong to the application and not to the panel, so OnDestroy has to take both
    // listeners off again.
    Engine::Application::OnPause().AddListener(this, &IngamePanel::OnApplicationPause);
    Engine::Application::OnQuit().AddListener(this, &IngamePanel::OnApplicationQuit);
}

void IngamePanel::OnEnable() {
    // Coins paid while the panel was being hidden are part of the save's money by now, so the
    // counter starts again from there.
    SetCoinsFromSave();
}

void IngamePanel::OnDisable() {
    PayCoinsInFlight();
}

void IngamePanel::OnDestroy() {
    // When OnDisable has already paid, coinsRewarding is 0 and this call returns at once, so the
    // coins are not paid twice.
    PayCoinsInFlight();
    if (coinCounter) coinCounter->OnCountDone.RemoveListener(this, &IngamePanel::OnCoinsRewarded);
    Engine::Application::OnPause().RemoveListener(this, &IngamePanel::OnApplicationPause);
    Engine::Application::OnQuit().RemoveListener(this, &IngamePanel::OnApplicationQuit);
}

void IngamePanel::SetCoinsFromSave() {
    if (coinCounter && SaveGameManager::HasInstance())
        coinCounter->SetValue(SaveGameManager::Instance()->Money());
}

// While coins fly the counter runs up by itself and shows the save when they are in.
void IngamePanel::OnMoneyChanged(int money) {
    if (coinCounter && !coinCounter->IsCounting()) coinCounter->SetValue(money);
}

void IngamePanel::RewardCoinsOnBoxOpened(const Engine::Vector3& worldPosition, int amount,
                                         Engine::Camera* camera) {
    RewardCoinsOnBoxOpened(CoinCounter::InterfacePoint(worldPosition, camera), amount);
}

// Without a counter there is no burst to choose; RewardFrom then pays the amount at once and does
// not use the null.
void IngamePanel::RewardCoinsOnBoxOpened(const Engine::Vector2& interfacePosition, int amount) {
    RewardFrom(interfacePosition, amount,
               coinCounter ? coinCounter->BurstFab(CoinCounter::Coinsplosion::Wide) : nullptr);
}

void IngamePanel::RewardCoinsOnCollection(const Engine::Vector3& worldPosition, int amount,
                                          Engine::Camera* camera) {
    RewardCoinsOnCollection(CoinCounter::InterfacePoint(worldPosition, camera), amount);
}

void IngamePanel::RewardCoinsOnCollection(const Engine::Vector2& interfacePosition, int amount) {
    RewardFrom(interfacePosition, amount,
               coinCounter ? coinCounter->BurstFab(CoinCounter::Coinsplosion::Normal) : nullptr);
}

void IngamePanel::RewardCoins(const Engine::Vector3& worldPosition, int amount,
                              const CoinBurst* burstFab, Engine::Camera* camera) {
    RewardFrom(CoinCounter::InterfacePoint(worldPosition, camera), amount, burstFab);
}

// The counter runs up to the save's money and every reward still on its way.
void IngamePanel::RewardFrom(const Engine::Vector2& interfacePosition, int amount,
                             const CoinBurst* burstFab) {
    if (amount <= 0) return;
    // Added before the checks below, so that the fallback pays this amount together with anything
    // still in flight.
    coinsRewarding += amount;
    SaveGameManager* save = SaveGameManager::HasInstance() ? SaveGameManager::Instance() : nullptr;
    // Without a counter no count would end and set off the payment, so it is made now. Without a
    // save, PayCoinsInFlight logs an error and keeps the sum.
    if (!coinCounter || !save) {
        PayCoinsInFlight();
        return;
    }
    // The save does not hold the coins in flight yet, so they are added to the target. With 100
    // saved and 20 in flight, a reward of 30 makes coinsRewarding 50 and the target 150.
    coinCounter->RewardCoins(interfacePosition, amount, save->Money() + coinsRewarding, burstFab);
}

// The payment comes before the read, so that the counter ends on money that includes the reward.
// It settles every reward added so far, not just the latest.
void IngamePanel::OnCoinsRewarded() {
    PayCoinsInFlight();
    SetCoinsFromSave();
}

void IngamePanel::PayCoinsInFlight() {
    if (coinsRewarding <= 0) return;
    // Returns with coinsRewarding untouched, so a later call can still pay once there is a save
    // game.
    if (!SaveGameManager::HasInstance()) {
        Engine::Log::Error("IngamePanel: no save game to pay " + std::to_string(coinsRewarding) +
                           " coins into");
        return;
    }
    // The sum is cleared before AddMoney, so that anything the change of money sets off that leads
    // back here finds nothing left to pay.
    const int amount = coinsRewarding;
    coinsRewarding = 0;
    SaveGameManager::Instance()->AddMoney(amount);
}

// The save manager may hear of a pause or quit first and write before the coins in
// flight are paid, so they are paid and written here.
void IngamePanel::OnApplicationPause(bool paused) {
    // Coming back from a pause, or pausing with no coins in flight, needs no extra write.
    if (!paused || coinsRewarding <= 0) return;
    PayCoinsInFlight();
    if (SaveGameManager::HasInstance()) SaveGameManager::Instance()->Write();
}

void IngamePanel::OnApplicationQuit() {
    OnApplicationPause(true);
}

void IngamePanel::Show() {
    BasePanel::Show();
    // Opening the puzzle does not close the other sub-panels; HideAllSubPanels is a separate call.
    ShowSubPanel<PuzzleSubPanel>();
}

// A time challenge shows its own clock; the level's progress and the coins wait.
void IngamePanel::SetAsSolvingBox(bool isTimeChallenge) {
    const bool level = !isTimeChallenge;
    SetShown(levelNumber, level);
    SetShown(worldProgress, level);
    // The row of levels stays in view while a box is solved, but without its prize, which
    // SetAsMain turns on again.
    if (worldProgress && level) worldProgress->ShowPrize(false);
    SetShown(boxProgress, level);
    SetShown(moveCounter, level && MovesShown());
    // Hidden on ordinary levels as well; AddToken brings the counter back when tokens show on the
    // saved level.
    SetShown(tokenCounter, false);
    SetShown(coinCounter, level);
    SetShown(optionsBtn, level);
}

void IngamePanel::SetAsMain(int levelNr, bool levelCompleted) {
    // Kept for SetAsMain() without arguments and for SetAsKeyObtained, which both show this level
    // again.
    cachedLevel = levelNr;
    SetShown(levelNumber, true);
    if (levelNumber) levelNumber->SetLevel(levelNr);
    SetShown(worldProgress, true);
    if (worldProgress) {
        worldProgress->SetLevel(levelNr, levelCompleted);
        worldProgress->ShowPrize(true);
    }
    SetShown(boxProgress, false);
    SetShown(moveCounter, false);
    ShowTokenCounterFor(levelNr);
    SetShown(coinCounter, true);
    SetShown(optionsBtn, true);
}

// Marks the level of the last SetAsMain as completed, so that its slot is filled when the prize
// animates. The options button is hidden even when there is no world progress.
void IngamePanel::SetAsKeyObtained() {
    SetShown(optionsBtn, false);
    if (!worldProgress) return;
    worldProgress->SetLevel(cachedLevel, true);
    worldProgress->AnimatePrize();
}

void IngamePanel::ShowTokenCounterFor(int level) {
    const ZarelConfig* config = ZarelConfig::Game();
    const bool shown = config && ShowsTokens(level, config->tokenFirst, config->nineSlot);
    SetShown(tokenCounter, shown);
    // The count is read again each time the counter is shown, since it is not refreshed here while
    // hidden.
    if (shown && tokenCounter) tokenCounter->UpdateFromSave();
}

void IngamePanel::HideProgress() {
    SetShown(levelNumber, false);
    SetShown(worldProgress, false);
    SetShown(boxProgress, false);
    SetShown(tokenCounter, false);
    SetShown(moveCounter, false);
}

void IngamePanel::OnAutoBuildOn() {
    HideProgress();
    if (auto* build = GetSubPanel<BuildSubPanel>()) build->OnAutoBuildOn();
}

void IngamePanel::OnAutoBuildClosed() {
    // Goes by the level in the save and not by cachedLevel, which SetAsMain then brings up to
    // date.
    SetAsMain(SaveGameManager::Instance()->Level(), true);
    if (auto* build = GetSubPanel<BuildSubPanel>()) build->OnAutoBuildClosed();
}

void IngamePanel::SetTopGradientAlpha(float alpha) {
    if (!topGradient) return;
    // Only w, the alpha, is replaced, so the gradient keeps the colour it has.
    Engine::Vector4 colour = topGradient->Color();
    colour.w = alpha;
    topGradient->SetColor(colour);
}

void IngamePanel::OnOptionsClicked() {
    if (!Base::UiManager::HasInstance()) return;
    auto* options = Base::UiManager::Instance()->ShowOverlay<OptionsOverlay>();
    if (!options) {
        Engine::Log::Error("IngamePanel: there is no options overlay to show");
        return;
    }
    Base::UiManager::Instance()->PushOverlayToFront(options);
    // Records just the elements that are active now. Bringing back the whole base list would also
    // reveal one that was hidden before, such as a closed build sub-panel.
    hideOnOptionsActual.clear();
    for (const Engine::Ref<Engine::GameObject>& element : hideOnOptionsBase) {
        if (!element || !element->ActiveSelf()) continue;
        hideOnOptionsActual.push_back(element);
        element->SetActive(false);
    }
    StartRoutine(OptionsCo());
}

Engine::Routine IngamePanel::OptionsCo() {
    // Waits on the overlay's state and not on a particular button, so the elements come back
    // however the overlay is closed.
    const Engine::WaitWhile showing(
        [] { return Base::UiManager::Instance()->IsOverlayActive<OptionsOverlay>(); });
    co_await showing;
    for (const Engine::Ref<Engine::GameObject>& element : hideOnOptionsActual)
        if (element) element->SetActive(true);
    hideOnOptionsActual.clear();
}

void IngamePanel::HideAllSubPanels() {
    // Panels that are already inactive are passed over, so Hide does not run on them again.
    for (auto& [type, panel] : subPanels)
        if (panel && panel->gameObject()->ActiveSelf()) panel->Hide();
}

// An interval of 0 means the first token level only, -1 every level.
bool IngamePanel::LevelEarnsToken(int level, int tokenFirst, int tokenInterval, bool nineSlot) {
    if (!nineSlot || level < tokenFirst) return false;
    if (tokenInterval == -1) return true;
    if (tokenInterval == 0) return level == tokenFirst;
    // With tokenFirst 12 and tokenInterval 5, levels 12, 17 and 22 earn a token: (17 - 12) % 5 is
    // 0, while level 18 leaves 1. The interval 0 has returned above, so there is no division by
    // zero, and long long keeps the subtraction from overflowing when tokenFirst is far below
    // zero.
    return (static_cast<long long>(level) - tokenFirst) % tokenInterval == 0;
}

void IngamePanel::AddToken() {
    const ZarelConfig* config = ZarelConfig::Game();
    SaveGameManager* save = SaveGameManager::Instance();
    if (!config || !save) {
        Engine::Log::Error("IngamePanel: no configuration or save game; no token is added");
        return;
    }
    // The saved level decides here, not cachedLevel, which may hold an earlier one.
    const int level = save->Level();
    if (!ShowsTokens(level, config->tokenFirst, config->nineSlot)) return;
    // The counter shows from tokenFirst on, even on a level between two token levels; whether this
    // level earns one is tested next.
    SetShown(tokenCounter, true);
    if (!LevelEarnsToken(level, config->tokenFirst, config->tokenInterval, config->nineSlot))
        return;
    if (tokenCounter) {
        // Brought up to date first, so that the token is not added to an old count.
        tokenCounter->UpdateFromSave();
        tokenCounter->AddToken();
    } else if (save->Tokens() < SaveGameManager::TokensMax) {
        // Without a counter the save is credited directly, and the test above keeps it from
        // passing TokensMax.
        save->AddTokens(1);
    }
}

} // namespace Zarel
