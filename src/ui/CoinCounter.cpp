/*
 * Runs a displayed coin number up to a pending total while bursts of coins fly. The RewardCoins
 * overloads lead to the one that takes a burst template, which stores the end value and launches a
 * copy. Arriving coins raise only the displayed number; Update drops finished bursts, and
 * FinishCount sets the display to the pending total when the last one is gone. Rewards that
 * overlap share one count, with one OnCountStart and one OnCountDone.
 */
#include "ui/CoinCounter.h"

#include "platform/assets/ObjectTree.h"
#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiText.h"
#include "ui/CoinBurst.h"
#include "ui/CoinForceField.h"

#include <algorithm>

namespace Zarel {
ENGINE_REGISTER_COMPONENT(CoinCounter)

void CoinCounter::Awake() {
    if (!text || !collider || !forceField || !coinsplosion || !coinsplosionStream ||
        !coinsplosionWide)
        Engine::Log::Error("CoinCounter '" + gameObject()->Name() +
                           "': a text, collider, force field or burst is not set; rewards are "
                           "counted without coins");
}

void CoinCounter::SetValue(int value) {
    totalOnDone = value;
    Show(value);
}

void CoinCounter::Show(int value) {
    cachedCoins = value;
    if (text) text->SetText(std::to_string(value));
}

const CoinBurst* CoinCounter::BurstFab(Coinsplosion burst) const {
    switch (burst) {
    case Coinsplosion::Stream:
        return coinsplosionStream.Get();
    case Coinsplosion::Wide:
        return coinsplosionWide.Get();
    case Coinsplosion::Normal:
        break;
    }
    return coinsplosion.Get();
}

void CoinCounter::RewardCoins(const Engine::Vector2& interfacePosition, int amount,
                              Coinsplosion burst) {
    // Adding to the pending total, not to the displayed number, lets rewards overlap: from 100, a
    // reward of 10 and then one of 5 in mid-flight move the end value to 110 and then 115.
    RewardCoins(interfacePosition, amount, amount + totalOnDone, BurstFab(burst));
}

void CoinCounter::RewardCoins(const Engine::Vector2& interfacePosition, int amount, int endValue,
                              Coinsplosion burst) {
    RewardCoins(interfacePosition, amount, endValue, BurstFab(burst));
}

void CoinCounter::RewardCoins(const Engine::Vector3& worldPosition, int amount,
                              Engine::Camera* camera, Coinsplosion burst) {
    RewardCoins(InterfacePoint(worldPosition, camera), amount, burst);
}

Engine::Vector2 CoinCounter::InterfacePoint(const Engine::Vector3& worldPosition,
                                            Engine::Camera* camera) {
    if (!camera) camera = Engine::Camera::Main();
    if (camera) return Engine::Vector2(camera->WorldToScreenPoint(worldPosition));
    Engine::Log::Error("CoinCounter: no camera to place a reward with; the coins start mid-screen");
    return {Engine::Screen::Width() * 0.5f, Engine::Screen::Height() * 0.5f};
}

// Without a burst (or while the counter is off) the coins count at once.
void CoinCounter::RewardCoins(const Engine::Vector2& interfacePosition, int amount, int endValue,
                              const CoinBurst* burstFab) {
    if (!isCounting) OnCountStart.Invoke();
    isCounting = true;
    totalOnDone = endValue;
    if (!burstFab || !IsActiveAndEnabled()) {
        if (!burstFab)
            Engine::Log::Error("CoinCounter '" + gameObject()->Name() +
                               "': no burst; the coins count at once");
        // While earlier bursts still fly, the new end value waits for them and shows when the last
        // one is over.
        if (coinSpawners.empty()) FinishCount();
        return;
    }
    // The copy hangs beside the counter, not below it, so OnDisable has to destroy it explicitly.
    CoinBurst* burst = Engine::Instantiate(*burstFab, transform()->Parent());
    if (auto* rect = burst->GetComponent<Engine::UiRect>())
        rect->SetScreenPosition(interfacePosition);
    // Ten coins over 0.5 seconds give 12 / 0.5 = 24 per second. The first leaves at once, so the
    // tenth is due after 9 / 24 = 0.375 seconds, inside the duration. The lower bound on the
    // duration prevents a division by zero.
    const float rate = static_cast<float>(std::min(amount, burst->MaxCoins()) + 2) /
                       std::max(burst->Duration(), 0.01f);
    Engine::Ref<CoinCounter> self = this;
    burst->Play(
        amount, rate, collider.Get(),
        [self](int coins) {
            if (self) self->OnCoinsArrived(coins);
        },
        nextSeed++);
    if (forceField) burst->AddForce(forceField.Get());
    coinSpawners.emplace_back(burst);
}

void CoinCounter::OnCoinsArrived(int coins) {
    Show(cachedCoins + coins);
}

void CoinCounter::Update() {
    if (coinSpawners.empty()) return;
    // A burst destroyed elsewhere leaves an empty reference and is dropped too, so it cannot hold
    // up the end of the count.
    std::erase_if(coinSpawners, [](const Engine::Ref<CoinBurst>& burst) {
        if (burst && !burst->IsDone()) return false;
        if (burst) Engine::Runtime::Current().Destroy(burst->gameObject());
        return true;
    });
    if (coinSpawners.empty()) FinishCount();
}

void CoinCounter::FinishCount() {
    Show(totalOnDone);
    // Cleared before the event, so that a handler that gives another reward starts a new count.
    isCounting = false;
    OnCountDone.Invoke();
}

// The bursts go; the count they were part of ends with its end value.
void CoinCounter::OnDisable() {
    if (coinSpawners.empty()) return;
    for (const Engine::Ref<CoinBurst>& burst : coinSpawners)
        if (burst) Engine::Runtime::Current().Destroy(burst->gameObject());
    // Emptied before FinishCount, so that handlers of OnCountDone see no bursts in flight.
    coinSpawners.clear();
    FinishCount();
}

void CoinCounter::SetActive(bool active) {
    // With both off, coins get neither a pull nor a hit, and each is counted when its lifetime
    // runs out.
    if (forceField) forceField->SetEnabled(active);
    if (collider) collider->gameObject()->SetActive(active);
}

} // namespace Zarel
