/*
 * Keeps the pressed flag and derives the tint from it on demand; being non-interactable takes
 * precedence over being pressed.
 */
#include "platform/ui/UiSelectable.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/UiGraphic.h"

namespace Engine {

void UiSelectable::SetInteractable(bool value) {
    interactable = value;
    // Otherwise the element would look pressed again once re-enabled.
    if (!value) pressed = false;
}

UiGraphic* UiSelectable::TargetGraphic() const {
    if (UiGraphic* chosen = targetGraphic.Get()) return chosen;
    return GetComponent<UiGraphic>();
}

Vector4 UiSelectable::Tint() const {
    if (!IsInteractable()) return disabledTint;
    return pressed ? pressedTint : Vector4(1);
}

void UiSelectable::Press() {
    if (IsInteractable()) pressed = true;
}

void UiSelectable::Release() {
    pressed = false;
}

} // namespace Engine
