#pragma once

#include "platform/event/Event.h"
#include "platform/math/Math.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <cstdint>
#include <vector>

namespace Engine {
class Camera;
class UiRect;
class UiText;
} // namespace Engine

namespace Zarel {

class CoinBurst;
class CoinForceField;

// A coin counter of the interface. Rewards fly into it as bursts of coins pulled in by
// its force field; the number runs up as each coin hits the collider, and when the last
// burst is over it shows the end value of the latest reward.
//
// A count that is cut short (the counter disabled while coins fly) ends at once with
// its end value and still raises OnCountDone, so that whoever pays on that event pays.
class CoinCounter : public Engine::Component {
    ENGINE_TYPE(CoinCounter)
public:
    enum class Coinsplosion { Normal = 0, Stream = 1, Wide = 2 };

    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("text", text);
        v("collider", collider);
        v("forceField", forceField);
        v("coinsplosion", coinsplosion);
        v("coinsplosionStream", coinsplosionStream);
        v("coinsplosionWide", coinsplosionWide);
    }

    void SetValue(int value);
    // Interface positions are screen points in pixels from the bottom-left. Without an
    // end value the reward counts on from the pending total.
    void RewardCoins(const Engine::Vector2& interfacePosition, int amount, Coinsplosion burst);
    void RewardCoins(const Engine::Vector2& interfacePosition, int amount, int endValue,
                     Coinsplosion burst);
    // A world position seen by `camera` (the main camera when null).
    void RewardCoins(const Engine::Vector3& worldPosition, int amount, Engine::Camera* camera,
                     Coinsplosion burst);
    void RewardCoins(const Engine::Vector2& interfacePosition, int amount, int endValue,
                     const CoinBurst* burstFab);
    // Switches the force field and the collider: a counter that is off lets coins pass.
    void SetActive(bool active);

    bool IsCounting() const { return isCounting; }
    int Shown() const { return cachedCoins; }
    int TotalOnDone() const { return totalOnDone; }
    int BurstsInFlight() const { return static_cast<int>(coinSpawners.size()); }
    const CoinBurst* BurstFab(Coinsplosion burst) const;

    Engine::Event<> OnCountStart;
    Engine::Event<> OnCountDone;

    // Where a world position lands on the interface, seen by `camera` (the main camera when null).
    static Engine::Vector2 InterfacePoint(const Engine::Vector3& worldPosition,
                                          Engine::Camera* camera);

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void Show(int value);
    void OnCoinsArrived(int coins);
    void FinishCount();

    Engine::Ref<Engine::UiText> text;
    Engine::Ref<Engine::UiRect> collider;
    Engine::Ref<CoinForceField> forceField;
    Engine::Ref<CoinBurst> coinsplosion;
    Engine::Ref<CoinBurst> coinsplosionStream;
    Engine::Ref<CoinBurst> coinsplosionWide;

    std::vector<Engine::Ref<CoinBurst>> coinSpawners;
    int cachedCoins = 0;
    int totalOnDone = 0;
    bool isCounting = false;
    std::uint32_t nextSeed = 1;
};

} // namespace Zarel
