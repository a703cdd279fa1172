#pragma once

#include "bonus/NineSlotPrize.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <vector>

namespace Engine {
class GameObject;
class MeshRenderer;
} // namespace Engine

namespace Zarel {

// One of the machine's nine slots: a light that the play runs over, a question-mark
// cover while it is closed and, once uncovered, its prize: a stack of coins (one coin
// for each step of the amount) or the picture of the best prize.
class NineSlotMachineSlot : public Engine::Component {
    ENGINE_TYPE(NineSlotMachineSlot)
public:
    // A coin of the stack shows for each of these amounts reached.
    static constexpr int CoinStackSteps[] = {10, 25, 50};

    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("blink", blink);
        v("questionMarkHat", questionMarkHat);
        v("prizeHat", prizeHat);
        v("coinsPrizeHat", coinsPrizeHat);
        v("itemPrizeHat", itemPrizeHat);
        v("coinAmount", coinAmount);
    }

    void Init(NineSlotPrizePtr prize);
    void Blink(bool on);
    void ShowPrice();

    const NineSlotPrizePtr& Prize() const { return prize; }
    bool IsLit() const;
    bool IsUncovered() const;

private:
    void ShowCoinAmount(int amount);

    Engine::Ref<Engine::MeshRenderer> blink;
    Engine::Ref<Engine::GameObject> questionMarkHat;
    Engine::Ref<Engine::GameObject> prizeHat;
    Engine::Ref<Engine::GameObject> coinsPrizeHat;
    Engine::Ref<Engine::GameObject> itemPrizeHat;
    std::vector<Engine::Ref<Engine::GameObject>> coinAmount;
    NineSlotPrizePtr prize;
};

} // namespace Zarel
