#pragma once

#include "platform/math/Math.h"

#include <vector>

namespace Engine {

class Canvas;
class UiGraphic;
class UiSelectable;

// The interface's canvases, back to front: by sorting order, then in scene order.
std::vector<Canvas*> UiCanvasesInDrawOrder();
// Every live graphic, back to front: canvas by canvas, each tree depth first (a parent
// before its children, earlier siblings first), as the renderer draws them.
std::vector<UiGraphic*> UiGraphicsInDrawOrder();

// The front-most raycast-target graphic under a screen point, or null.
UiGraphic* UiRaycast(const Vector2& screenPoint);
// The element a finger at that point would press: the selectable on the front-most
// graphic or its nearest ancestor, when it is interactable. A non-interactable button,
// or a panel in front, answers null: it swallows the press.
UiSelectable* UiFindSelectable(const Vector2& screenPoint);
// True when the point is over the interface (any raycast target): the touch layer
// marks a finger that starts there as "over the interface".
bool UiHitTest(Vector2 screenPoint);

} // namespace Engine
