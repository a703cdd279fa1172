#include "bonus/NineSlotOverlay.h"

#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(NineSlotOverlay)

void NineSlotOverlay::Awake() {
    if (exitBtn)
        exitBtn->AddListener(Engine::Action::Bind(this, &NineSlotOverlay::OnContinueClicked));
}

void NineSlotOverlay::ShowExitButton() {
    if (exitBtn) exitBtn->gameObject()->SetActive(true);
}

void NineSlotOverlay::OnContinueClicked() {
    if (exitBtn) exitBtn->gameObject()->SetActive(false);
    if (nineSlotExit) nineSlotExit->SetValue(true);
}

} // namespace Zarel
