/*
 * Orders the interface's graphics and finds what lies under a screen point. Drawing and hit
 * testing share the same back-to-front list, so the graphic seen on top is also the one that
 * catches the finger. Each query gathers the list afresh, and nothing is cached between calls.
 */
#include "platform/ui/UiRaycast.h"

#include "platform/scene/Runtime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiGraphic.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiSelectable.h"

#include <algorithm>

namespace Engine {
namespace {

// A nested canvas is reached while walking its outer canvas; listing it as well would collect its
// graphics twice.
bool IsNested(const Canvas* canvas) {
    const Transform* parent = canvas->transform()->Parent();
    return parent && parent->gameObject()->GetComponentInParent<Canvas>();
}

void CollectGraphics(const GameObject* go, std::vector<UiGraphic*>& out) {
    // An inactive object hides its whole subtree, while a disabled graphic drops only itself and
    // its children are still visited.
    if (!go->ActiveInHierarchy()) return;
    for (const auto& c : go->Components())
        if (auto* g = dynamic_cast<UiGraphic*>(c.get()); g && g->Enabled()) out.push_back(g);
    for (const Transform* child : go->transform()->Children())
        CollectGraphics(child->gameObject(), out);
}

bool Catches(const UiGraphic& g, const Vector2& point) {
    const UiRect* rect = g.GetRect();
    return g.RaycastTarget() && rect && rect->ScreenRect().Contains(point);
}

} // namespace

// Asked on every press and release and for every interface draw, so it looks up the
// live canvases instead of walking the scene.
std::vector<Canvas*> UiCanvasesInDrawOrder() {
    std::vector<Canvas*> canvases;
    for (Canvas* c : Runtime::Current().LiveObjectsOfType<Canvas>())
        if (!IsNested(c)) canvases.push_back(c);
    // The sort is stable so that canvases with equal sorting orders keep the order they were found
    // in.
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->SortingOrder() < b->SortingOrder();
    });
    return canvases;
}

std::vector<UiGraphic*> UiGraphicsInDrawOrder() {
    std::vector<UiGraphic*> out;
    for (const Canvas* canvas : UiCanvasesInDrawOrder())
        CollectGraphics(canvas->gameObject(), out);
    return out;
}

UiGraphic* UiRaycast(const Vector2& screenPoint) {
    const std::vector<UiGraphic*> graphics = UiGraphicsInDrawOrder();
    // Walked from the back of the list, since the last graphic drawn is the front-most.
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it)
        if (Catches(**it, screenPoint)) return *it;
    return nullptr;
}

UiSelectable* UiFindSelectable(const Vector2& screenPoint) {
    const UiGraphic* hit = UiRaycast(screenPoint);
    if (!hit) return nullptr;
    // Lets a label or icon inside a button press that button. The first enabled selectable settles
    // the answer even if it is not interactable, and the climb ends at the nearest canvas.
    for (const Transform* t = hit->transform(); t; t = t->Parent()) {
        for (UiSelectable* s : t->gameObject()->GetComponents<UiSelectable>())
            if (s->Enabled()) return s->IsInteractable() ? s : nullptr;
        if (t->gameObject()->GetComponent<Canvas>()) break;
    }
    return nullptr;
}

bool UiHitTest(Vector2 screenPoint) {
    return Runtime::HasCurrent() && UiRaycast(screenPoint) != nullptr;
}

} // namespace Engine
