/*
 * Follows each finger from press to release through one shared map from finger id to the element
 * it pressed. Down adds an entry, Move only reads it, and Up and Cancel remove it through Take, so
 * a finger stays tied to its first element until it lifts.
 */
#include "platform/ui/UiPointer.h"

#include "platform/scene/Ref.h"
#include "platform/ui/UiRaycast.h"
#include "platform/ui/UiSelectable.h"

#include <map>

namespace Engine {
namespace {

std::map<int, Ref<UiSelectable>>& Pressed() {
    static std::map<int, Ref<UiSelectable>> pressed;
    return pressed;
}

UiSelectable* Take(int fingerId) {
    auto& pressed = Pressed();
    auto it = pressed.find(fingerId);
    if (it == pressed.end()) return nullptr;
    UiSelectable* s = it->second.Get();
    pressed.erase(it);
    return s;
}

} // namespace

bool UiPointerDown(int fingerId, const Vector2& screenPoint) {
    // A finger that goes down again without an Up or Cancel must not leave its old element
    // pressed.
    if (UiSelectable* previous = Take(fingerId)) previous->Release();
    UiSelectable* target = UiFindSelectable(screenPoint);
    if (target) {
        target->Press();
        Pressed()[fingerId] = target;
    }
    // A panel or a disabled button still takes the finger, although nothing is pressed.
    return target != nullptr || UiHitTest(screenPoint);
}

void UiPointerMove(int fingerId, const Vector2& screenPoint) {
    auto it = Pressed().find(fingerId);
    if (it == Pressed().end()) return;
    // Sliding off a button shows it released; sliding back shows it pressed again.
    if (UiSelectable* s = it->second.Get()) {
        if (UiFindSelectable(screenPoint) == s)
            s->Press();
        else
            s->Release();
    }
}

bool UiPointerUp(int fingerId, const Vector2& screenPoint) {
    // The entry is gone before Click runs.
    UiSelectable* pressed = Take(fingerId);
    if (!pressed) return false;
    pressed->Release();
    if (UiFindSelectable(screenPoint) != pressed) return false;
    pressed->Click();
    return true;
}

void UiPointerCancel(int fingerId) {
    if (UiSelectable* s = Take(fingerId)) s->Release();
}

} // namespace Engine
