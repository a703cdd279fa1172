/*
 * Switches one slot of the machine between covered and uncovered. Init stores the prize and
 * readies its picture while that is still hidden, so ShowPrice only has to swap the cover for it.
 * IsLit and IsUncovered read the scene objects themselves, so no separate flag can drift from what
 * is shown.
 */
#include "bonus/NineSlotMachineSlot.h"

#include "platform/graphics/MeshRenderer.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(NineSlotMachineSlot)

namespace {
void SetActive(const Engine::Ref<Engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}
} // namespace

void NineSlotMachineSlot::Init(NineSlotPrizePtr slotPrize) {
    prize = std::move(slotPrize);
    if (blink) {
        blink->gameObject()->SetActive(true);
        blink->SetEnabled(false);
    }
    SetActive(questionMarkHat, true);
    SetActive(prizeHat, false);
    // Any prize other than coins, a null one included, gets the item picture.
    const auto* coins = dynamic_cast<const NineSlotPrizeCoins*>(prize.get());
    SetActive(coinsPrizeHat, coins != nullptr);
    SetActive(itemPrizeHat, coins == nullptr);
    if (coins) ShowCoinAmount(coins->Content());
}

void NineSlotMachineSlot::ShowCoinAmount(int amount) {
    for (std::size_t i = 0; i < coinAmount.size(); ++i) {
        // An amount of 25 shows coins 0 and 1; an amount of 5 still shows coin 0.
        const bool reached = i < std::size(CoinStackSteps) && amount >= CoinStackSteps[i];
        SetActive(coinAmount[i], reached || i == 0);
    }
}

void NineSlotMachineSlot::Blink(bool on) {
    if (blink) blink->SetEnabled(on);
}

void NineSlotMachineSlot::ShowPrice() {
    Blink(false);
    SetActive(questionMarkHat, false);
    SetActive(prizeHat, true);
}

bool NineSlotMachineSlot::IsLit() const {
    return blink && blink->Enabled();
}

bool NineSlotMachineSlot::IsUncovered() const {
    return prizeHat && prizeHat->ActiveSelf();
}

} // namespace Zarel
