#pragma once

#include "platform/math/Math.h"
#include "platform/random/Random.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

#include <functional>
#include <vector>

namespace Engine {
class ParticleEmitter;
class UiRect;
} // namespace Engine

namespace Zarel {

class CoinForceField;

// A burst of coins on the interface. It emits its coins one after the other over
// `duration`, each flung out inside a cone around `directionDegrees` (0 right, 90 up),
// and lets its force fields pull them in. A coin that reaches the target is counted and
// goes in a few glints; one that has not arrived after `lifetime` seconds is counted as arrived, so
// that every coin of a burst is counted.
//
// A burst shows at most `maxCoins` coins; a larger amount is shared among them, so the
// count still adds up to the amount.
class CoinBurst : public Engine::Component {
    ENGINE_TYPE(CoinBurst)
public:
    using ArrivalHandler = std::function<void(int coins)>;

    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("duration", duration);
        v("directionDegrees", directionDegrees);
        v("spreadDegrees", spreadDegrees);
        v("speedMin", speedMin);
        v("speedMax", speedMax);
        v("drag", drag);
        v("lifetime", lifetime);
        v("maxCoins", maxCoins);
        v("coinSize", coinSize);
        v("colour", colour);
        v("rimColour", rimColour);
    }

    float Duration() const { return duration; }
    int MaxCoins() const { return maxCoins; }
    // Starts the burst: `amount` coins at `coinsPerSecond`, counted when they hit `target`.
    void Play(int amount, float coinsPerSecond, Engine::UiRect* target, ArrivalHandler onArrived,
              std::uint32_t seed);
    void AddForce(CoinForceField* field) { forces.emplace_back(field); }
    // Still emitting coins.
    bool IsPlaying() const { return emitted < static_cast<int>(shares.size()); }
    int ParticleCount() const { return static_cast<int>(coins.size()); }
    bool IsDone() const { return !IsPlaying() && coins.empty(); }

protected:
    void Update() override;

private:
    struct Coin {
        Engine::Vector2 position; // screen pixels
        Engine::Vector2 velocity;
        float age = 0;
        int value = 1;
        Engine::Ref<Engine::GameObject> view;
    };

    void Emit(float dt);
    void Move(Coin& coin, float dt) const;
    bool HasArrived(const Coin& coin) const;
    Engine::GameObject* MakeView() const;
    void Glint(const Engine::Vector2& screenPoint);
    float PixelsPerUnit() const;
    Engine::Vector2 Origin() const;

    float duration = 0.5f;
    float directionDegrees = 90;
    float spreadDegrees = 60;
    float speedMin = 300; // canvas units per second
    float speedMax = 700;
    float drag = 3;
    float lifetime = 2.5f;
    int maxCoins = 24;
    float coinSize = 30; // canvas units
    Engine::Vector4 colour{1, 0.82f, 0.25f, 1};
    Engine::Vector4 rimColour{0.85f, 0.58f, 0.1f, 1};

    std::vector<int> shares; // the coins each emitted coin carries
    int emitted = 0;
    float coinsPerSecond = 1;
    float clock = 0;
    std::vector<Coin> coins;
    std::vector<Engine::Ref<CoinForceField>> forces;
    Engine::Ref<Engine::UiRect> target;
    Engine::Ref<Engine::ParticleEmitter> glints; // kept beside the burst, so they outlive it
    ArrivalHandler onArrived;
    Engine::RandomGenerator random;
};

} // namespace Zarel
