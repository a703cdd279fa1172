/*
 * Passes counts and rewards on to its counter and does nothing without one.
 */
#include "ui/CoinCounterPanel.h"

#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "ui/CoinCounter.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(CoinCounterPanel)

void CoinCounterPanel::Awake() {
    if (!counter) Engine::Log::Error("CoinCounterPanel: no counter is set; it shows nothing");
}

void CoinCounterPanel::SetCount(int count) {
    if (counter) counter->SetValue(count);
}

void CoinCounterPanel::RewardCoins(const Engine::Vector2& interfacePosition, int amount) {
    if (counter) counter->RewardCoins(interfacePosition, amount, CoinCounter::Coinsplosion::Normal);
}

// The third argument is ignored: with 20 pending, a reward of 5 ends at 25 whatever total the
// caller gives.
void CoinCounterPanel::RewardCoins(const Engine::Vector2& interfacePosition, int amount, int) {
    RewardCoins(interfacePosition, amount);
}

} // namespace Zarel
