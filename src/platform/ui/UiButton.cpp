/*
 * Passes a click on to onClick only while the button is interactable.
 */
#include "platform/ui/UiButton.h"

#include "platform/reflect/Reflect.h"

namespace Engine {

ENGINE_REGISTER_COMPONENT(UiButton)

void UiButton::Click() {
    if (IsInteractable()) onClick.Invoke();
}

} // namespace Engine
