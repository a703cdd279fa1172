/*
 * Runs the coin-gem burst of an opened box. ExecuteCo brings up the level-complete overlay, throws
 * the gems out one by one and then waits until the overlay is no longer active. Meanwhile Update
 * works from the times that ExecuteCo and OnGemTapped record: it shows the tap hint once and
 * offers the claim once. The times and flags must be reset before the first gem appears, since
 * Update runs between the waits of ExecuteCo.
 */
#include "box/SpecialPartFreeCoinGems.h"

#include "box/CoinGem.h"
#include "data/EconomyManager.h"
#include "flow/LevelLink.h"
#include "framework/RandomHelpers.h"
#include "platform/assets/ObjectTree.h"
#include "platform/log/Log.h"
#include "platform/physics/Rigidbody.h"
#include "platform/random/Random.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "presentation/AudioSfx.h"
#include "presentation/TapTutorialEvent.h"
#include "save/SaveGameManager.h"

#include <algorithm>

namespace Zarel {
ENGINE_REGISTER_COMPONENT(SpecialPartFreeCoinGems)

namespace {
constexpr Engine::Vector3 SpawnOffset{0, 0.5f, 0};
} // namespace

void SpecialPartFreeCoinGems::Awake() {
    if (coinGemFabs.empty())
        Engine::Log::Error("SpecialPartFreeCoinGems " + gameObject()->Name() +
                           ": no coin-gem templates; the box pays no coins");
}

double SpecialPartFreeCoinGems::Now() {
    return Engine::Runtime::Current().GetTime().Now();
}

int SpecialPartFreeCoinGems::GemCount(int savedLevel) {
    // The draw is made even when the level leaves it unused, so each call takes one number from
    // the shared random source. The upper bound is exclusive: Range(2, 6) yields 2 to 5, while a
    // saved level of 6 or lower gives 5 whatever was drawn.
    const int drawn = Engine::Random::Range(2, MostGems + 1);
    return savedLevel <= GenerousLevels ? MostGems : drawn;
}

Engine::Routine SpecialPartFreeCoinGems::ExecuteCo() {
    transform()->SetLocalScale(Engine::Vector3(1));
    LevelLink* link = LevelLink::Current();
    if (link) link->BlendCamera("StandardCam");
    tutorialState = TutorialState::Waiting;
    // At the largest double neither time can be passed, which keeps the timed claims in Update off
    // until a gem has been spawned or tapped.
    spawnDoneTime = firstPickupTime = std::numeric_limits<double>::max();
    claimShown = false;
    const int level = SaveGameManager::HasInstance() ? SaveGameManager::Instance()->Level() : 1;
    const int amount = GemCount(level);
    if (link) link->ShowLevelComplete();
    gems.clear();
    for (int i = 0; i < amount; ++i) {
        SpawnGem();
        co_await Engine::WaitSeconds(SpawnSeconds);
        // Moved on after each gem, so the last write stands: five gems at 0.2 seconds each put it
        // about 1 second after the start, and the untouched claim about 5 seconds later.
        spawnDoneTime = Now();
    }
    const Engine::WaitWhile claiming([] {
        const LevelLink* current = LevelLink::Current();
        return current && current->IsLevelCompleteActive();
    });
    co_await claiming;
    SetDone();
}

// Thrown up and a little sideways, spinning.
void SpecialPartFreeCoinGems::SpawnGem() {
    if (coinGemFabs.empty()) return;
    const int pick = Engine::Random::Range(0, static_cast<int>(coinGemFabs.size()));
    const CoinGem* fab = coinGemFabs[static_cast<std::size_t>(pick)].Get();
    Engine::GameObject* copy =
        fab ? Engine::Instantiate(*fab->gameObject(), transform()->Position() + SpawnOffset,
                                  Engine::Random::RotationUniform(), transform())
            : nullptr;
    CoinGem* gem = copy ? copy->GetComponent<CoinGem>() : nullptr;
    if (!gem) {
        Engine::Log::Error("SpecialPartFreeCoinGems: a coin-gem template has no CoinGem");
        return;
    }
    gem->onTap.AddListener(this, &SpecialPartFreeCoinGems::OnGemTapped);
    gems.push_back(gem);
    const float pitch = Engine::Random::Range(12.0f, 30.0f);
    const float speed = Engine::Random::Range(6.0f, 8.0f);
    const float yaw = Base::EngineRandomHelper::SignedRange(0, 30);
    const float tx = Base::EngineRandomHelper::SignedRange(5, 8);
    const float ty = Base::EngineRandomHelper::SignedRange(5, 8);
    const float tz = Base::EngineRandomHelper::SignedRange(5, 8);
    gem->AddForce(Engine::QuatFromEuler({pitch, yaw, 0}) * Engine::Vector3(0, speed, 0),
                  {tx, ty, tz});
}

void SpecialPartFreeCoinGems::Update() {
    UpdateTutorial();
    // An empty list makes the claim due at once, which covers a burst that produced nothing as
    // well as the last gem being collected. Otherwise it is due 0.6 seconds after the first tap or
    // 5 seconds after the latest spawn step.
    const bool claimDue = Now() > firstPickupTime + ClaimDelay || gems.empty() ||
                          Now() > spawnDoneTime + UntouchedClaimDelay;
    if (claimShown || !claimDue) return;
    claimShown = true;
    if (LevelLink* link = LevelLink::Current()) link->ShowLevelCompleteClaim();
}

bool SpecialPartFreeCoinGems::GemsAtRest() const {
    return std::all_of(gems.begin(), gems.end(), [](const CoinGem* gem) {
        return !gem->Body() || gem->Body()->IsSleeping();
    });
}

// The hint points at the gem nearest the camera's side of the box.
void SpecialPartFreeCoinGems::UpdateTutorial() {
    if (tutorialState != TutorialState::Waiting || gems.empty()) return;
    if (!GemsAtRest() && Now() <= spawnDoneTime + HintDelay) return;
    tutorialGem = *std::min_element(gems.begin(), gems.end(), [](CoinGem* a, CoinGem* b) {
        return a->transform()->Position().z < b->transform()->Position().z;
    });
    if (showTutorial) showTutorial->SetValue(tutorialGem->transform());
    tutorialState = TutorialState::On;
}

void SpecialPartFreeCoinGems::OnGemTapped(CoinGem* gem) {
    // A tap on whichever gem ends a visible hint. A tap while the hint is still waiting leaves the
    // state alone, so the hint can yet appear on a remaining gem.
    if (tutorialState == TutorialState::On) {
        tutorialState = TutorialState::Off;
        if (hideTutorial && tutorialGem) hideTutorial->SetValue(tutorialGem->transform());
    }
    if (const auto found = std::find(gems.begin(), gems.end(), gem); found != gems.end()) {
        if (pickupSfx) pickupSfx->Play();
        // The list holds plain pointers, so the gem has to leave it before it is destroyed below;
        // GemsAtRest and the hint could otherwise read a dead object.
        gems.erase(found);
    }
    // Later taps do not push the claim back, since the earliest time is kept.
    firstPickupTime = std::min(firstPickupTime, Now());
    gem->onTap.RemoveListener(this, &SpecialPartFreeCoinGems::OnGemTapped);
    const int value = EconomyManager::CoinGemValue();
    if (LevelLink* link = LevelLink::Current())
        link->AddLevelCompleteCoins(gem->transform()->Position(), value);
    else if (SaveGameManager::HasInstance())
        SaveGameManager::Instance()->AddMoney(value);
    Engine::Runtime::Current().Destroy(gem->gameObject());
}

} // namespace Zarel
