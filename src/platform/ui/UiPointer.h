#pragma once

#include "platform/math/Math.h"

namespace Engine {

// Presses and clicks on the interface, finger by finger. The touch layer forwards
// every finger here: a press starts on the element under the finger, and a click
// happens when the same finger comes up over the same, still interactable, element.
// Answers whether the interface took the finger.
bool UiPointerDown(int fingerId, const Vector2& screenPoint);
void UiPointerMove(int fingerId, const Vector2& screenPoint);
bool UiPointerUp(int fingerId, const Vector2& screenPoint);
// Forgets a finger without clicking (the touch was cancelled).
void UiPointerCancel(int fingerId);

} // namespace Engine
