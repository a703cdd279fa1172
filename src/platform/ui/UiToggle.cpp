/*
 * Keeps the toggle's state and its check graphic in step.
 */
#include "platform/ui/UiToggle.h"

#include "platform/reflect/Reflect.h"
#include "platform/ui/UiGraphic.h"

namespace Engine {

ENGINE_REGISTER_COMPONENT(UiToggle)

void UiToggle::SetIsOn(bool value) {
    if (value == isOn) return;
    // The state and graphic are updated before the listeners run, so they see the new value.
    SetIsOnWithoutNotify(value);
    onValueChanged.Invoke(isOn);
}

void UiToggle::SetIsOnWithoutNotify(bool value) {
    isOn = value;
    ShowState();
}

void UiToggle::Click() {
    if (IsInteractable()) SetIsOn(!isOn);
}

void UiToggle::ShowState() {
    if (UiGraphic* check = graphic.Get()) check->SetEnabled(isOn);
}

} // namespace Engine
