#pragma once

#include "bonus/NineSlotPrize.h"
#include "platform/math/Math.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/touch/ScreenQuery.h"
#include "ui/CoinBurst.h"
#include "ui/CoinForceField.h"

#include <vector>

namespace Engine {
class FingerTap;
class Transform;
} // namespace Engine

namespace Zarel {

class ItemDB;
class NineSlotBestPrizeContainer;
class NineSlotMachineSlot;
class NineSlotOverlay;

// The bonus machine the player reaches with full tokens: nine covered slots, eight of
// coins and one of the best prize shown in the glass case on top. Each play costs one
// token: a light runs over the covered slots, stops on one and uncovers its prize,
// which is paid into the save game at once (coins through the coin counter), so that
// a visit cut short by a quit keeps what it won and nothing is paid twice.
class NineSlotMachine : public Engine::Component {
    ENGINE_TYPE(NineSlotMachine)
public:
    enum class State { Ready = 0, Running = 1, Off = 2 };

    static constexpr int CoinPrizes[] = {10, 10, 10, 10, 25, 25, 50, 50};
    static constexpr int TokensPerGame = 3;
    static constexpr float DropHeight = 10.0f;

    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("bestPrizeContainer", bestPrizeContainer);
        v("coinSpawn", coinSpawn);
        v("coinsplosion", coinsplosion);
        v("itemDb", itemDb);
        v("body", body);
    }

    void Enter();
    void StartGame();
    void Play();
    void Exit();
    // When the best prize was won: its model, which the case no longer holds.
    bool TryGetBestPrizeInstance(Engine::Component*& instance);

    State CurrentState() const { return currentState; }
    int TokensLeft() const { return tokensLeft; }
    bool WonBestPrize() const { return wonBestPrize; }
    const NineSlotPrizePtr& BestPrize() const { return bestPrize; }
    const std::vector<Engine::Ref<NineSlotMachineSlot>>& Slots() const { return slots; }
    const std::vector<Engine::Ref<NineSlotMachineSlot>>& UsedSlots() const { return usedSlots; }
    NineSlotBestPrizeContainer* BestPrizeContainer() const { return bestPrizeContainer.Get(); }

protected:
    void Awake() override;

private:
    void MakePrizes();
    NineSlotPrizePtr MakeBestPrize() const;
    void SubscribeInput(bool on);
    void OnTap(Engine::Vector2 screen);
    void OnPlayClicked() { Play(); }
    Engine::Routine StartGameCo();
    Engine::Routine PlayCo();
    Engine::Routine RunLightCo(NineSlotMachineSlot*& lit);
    Engine::Routine PayCoinsCo(int amount);
    Engine::Routine ClaimBestPrizeCo();
    void PayPrize(const NineSlotPrize& prize);
    void Punch(float strength);
    NineSlotOverlay* Overlay() const;

    Engine::Ref<NineSlotBestPrizeContainer> bestPrizeContainer;
    Engine::Ref<Engine::Transform> coinSpawn;
    Engine::Ref<CoinBurst> coinsplosion;
    Engine::Ref<ItemDB> itemDb;
    Engine::Ref<Engine::Transform> body;
    Engine::Ref<Engine::FingerTap> fingerTap;
    Engine::ScreenQuery screenQuery;
    std::vector<Engine::Ref<NineSlotMachineSlot>> slots;
    std::vector<Engine::Ref<NineSlotMachineSlot>> usedSlots;
    NineSlotPrizePtr bestPrize;
    bool wonBestPrize = false;
    bool subscribed = false;
    int tokensLeft = 0;
    State currentState = State::Off;
};

} // namespace Zarel
