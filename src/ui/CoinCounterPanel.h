#pragma once

#include "framework/BasePanel.h"
#include "platform/math/Math.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Ref.h"

namespace Zarel {

class CoinCounter;

// A screen that holds nothing but a coin counter, for a reward shown on its own.
class CoinCounterPanel : public Base::BasePanel {
    ENGINE_TYPE(CoinCounterPanel)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("counter", counter);
    }

    void SetCount(int count);
    // A normal burst of `amount` coins from a point of the interface, counted on top of
    // what the counter is already counting up to. The end total is the counter's own.
    void RewardCoins(const Engine::Vector2& interfacePosition, int amount);
    void RewardCoins(const Engine::Vector2& interfacePosition, int amount, int endTotal);

    CoinCounter* Counter() const { return counter.Get(); }

protected:
    void Awake() override;

private:
    Engine::Ref<CoinCounter> counter;
};

} // namespace Zarel
