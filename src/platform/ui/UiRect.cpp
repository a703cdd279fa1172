/*
 * Computes where an element lies by resolving its chain of parents up to the canvas. Resolve
 * yields an unscaled rectangle in the parent's layout space plus the mappings to canvas units, and
 * the public queries apply those and then the canvas scale. Nothing is stored, so every query sees
 * the current anchors and transforms but walks the chain again.
 */
#include "platform/ui/UiRect.h"

#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

#include <cmath>

namespace Engine {

ENGINE_REGISTER_COMPONENT(UiRect)

Canvas* UiRect::GetCanvas() const {
    return GetComponentInParent<Canvas>();
}

const UiRect* UiRect::ParentRect() const {
    if (GetComponent<Canvas>()) return nullptr;
    const Transform* parent = transform()->Parent();
    return parent ? parent->gameObject()->GetComponent<UiRect>() : nullptr;
}

UiRect::Layout UiRect::Resolve() const {
    const Canvas* canvas = GetCanvas();
    Layout out;
    Rect parentRect = canvas ? canvas->CanvasRect() : Rect{};
    if (GetComponent<Canvas>()) {
        // The canvas's own element always covers the canvas.
        out.rect = parentRect;
        return out;
    }
    // Without a parent rectangle, the canvas rectangle and an identity parent space stay in use.
    if (const UiRect* parent = ParentRect()) {
        const Layout above = parent->Resolve();
        parentRect = above.rect;
        out.parentSpace = above.space;
    }
    // In a parent spanning 0 to 540 across, anchors 0 and 1 with a size delta of -40, a centred
    // pivot and no offset give a width of 500 starting at 20.
    const Vector2 min = parentRect.Min() + parentRect.Size() * anchorMin;
    const Vector2 max = parentRect.Min() + parentRect.Size() * anchorMax;
    const Vector2 size = max - min + sizeDelta;
    const Vector2 pivotPoint = min + (max - min) * pivot + anchoredPosition;
    out.rect = {pivotPoint.x - size.x * pivot.x, pivotPoint.y - size.y * pivot.y, size.x, size.y};
    // p -> parentSpace(pivot + (p - pivot) * scale)
    const Vector2 scale{transform()->LocalScale().x, transform()->LocalScale().y};
    out.space.scale = out.parentSpace.scale * scale;
    // This offset keeps the pivot in place: with scale 2 and the pivot at 270 it is -270, so 270
    // maps to 270 and an edge at 220 moves to 170.
    out.space.offset = out.parentSpace.Apply(pivotPoint - pivotPoint * scale);
    return out;
}

Vector2 UiRect::Size() const {
    return Resolve().rect.Size();
}

Rect UiRect::CanvasRect() const {
    const Layout layout = Resolve();
    const Vector2 a = layout.space.Apply(layout.rect.Min()),
                  b = layout.space.Apply(layout.rect.Max());
    // A negative scale swaps the corners, so they are sorted again.
    return Rect::FromMinMax(glm::min(a, b), glm::max(a, b));
}

Rect UiRect::ScreenRect() const {
    const Canvas* canvas = GetCanvas();
    return CanvasRect().Scaled(canvas ? canvas->ScaleFactor() : 1.0f);
}

void UiRect::SetScreenPosition(const Vector2& screen) {
    const Canvas* canvas = GetCanvas();
    const Vector2 target = canvas ? canvas->ScreenToCanvas(screen) : screen;
    const Layout layout = Resolve();
    // The pivot is a fixed point of the element's own scale, so only the parents'
    // scales stretch a move of the anchored position.
    const Vector2 pivotNow =
        layout.parentSpace.Apply(layout.rect.Min() + layout.rect.Size() * pivot);
    const Vector2 stretch = layout.parentSpace.scale;
    // A parent scaled to almost nothing would make the division below blow up, so the element
    // stays put.
    if (std::abs(stretch.x) < 1e-6f || std::abs(stretch.y) < 1e-6f) return;
    anchoredPosition += (target - pivotNow) / stretch;
}

} // namespace Engine
