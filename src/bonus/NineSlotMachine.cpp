#include "bonus/NineSlotMachine.h"

#include "bonus/NineSlotOverlay.h"
#include "framework/UiManager.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"
#include "save/SaveGameManager.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(NineSlotMachine)

void NineSlotMachine::Awake() {
    gameObject()->SetActive(false);
}

void NineSlotMachine::Enter() {
    currentState = State::Off;
    gameObject()->SetActive(true);
}

void NineSlotMachine::StartGame() {
    currentState = State::Running;
    SaveGameManager::Instance()->SpendAllTokens();
    if (auto* overlay = Base::UiManager::Instance()->ShowOverlay<NineSlotOverlay>())
        overlay->ShowExitButton();
    currentState = State::Ready;
}

void NineSlotMachine::Exit() {
    currentState = State::Off;
    gameObject()->SetActive(false);
}

} // namespace Zarel
