/*
 * Keeps the one finger that holds the object and announces when that hold starts and ends.
 */
#include "platform/touch/SelectableByFinger.h"

#include "platform/reflect/Reflect.h"

namespace Engine {

ENGINE_REGISTER_COMPONENT(SelectableByFinger)

void SelectableByFinger::Select(Finger* finger) {
    if (!finger || selectingFinger) return;
    selectingFinger = finger;
    onSelected.Invoke();
}

void SelectableByFinger::Deselect() {
    if (!selectingFinger || deselecting) return;
    deselecting = true;
    onDeselected.Invoke();
    // Cleared only after the handlers, so a Select made by one of them is refused.
    selectingFinger = nullptr;
    deselecting = false;
}

} // namespace Engine
