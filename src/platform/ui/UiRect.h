#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/ui/Rect.h"

namespace Engine {

class Canvas;

// Where an interface element sits inside its parent element (or the canvas): its
// corners are anchored to fractions of the parent's rectangle, widened by
// `sizeDelta` and moved by `anchoredPosition` (measured from the anchors to the
// pivot). The object's local scale scales the element and its children around the
// pivot, which is how buttons pop.
class UiRect : public Component {
    ENGINE_TYPE(UiRect)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("anchorMin", anchorMin);
        v("anchorMax", anchorMax);
        v("pivot", pivot);
        v("anchoredPosition", anchoredPosition);
        v("sizeDelta", sizeDelta);
    }

    Vector2 AnchorMin() const { return anchorMin; }
    Vector2 AnchorMax() const { return anchorMax; }
    Vector2 Pivot() const { return pivot; }
    Vector2 AnchoredPosition() const { return anchoredPosition; }
    Vector2 SizeDelta() const { return sizeDelta; }
    void SetAnchorMin(const Vector2& a) { anchorMin = a; }
    void SetAnchorMax(const Vector2& a) { anchorMax = a; }
    void SetAnchors(const Vector2& min, const Vector2& max) {
        anchorMin = min;
        anchorMax = max;
    }
    void SetPivot(const Vector2& p) { pivot = p; }
    void SetAnchoredPosition(const Vector2& p) { anchoredPosition = p; }
    void SetSizeDelta(const Vector2& s) { sizeDelta = s; }

    // The element's own size in canvas units, before any scale.
    Vector2 Size() const;
    // Where the element is drawn, in canvas units and in screen pixels from the bottom-left.
    Rect CanvasRect() const;
    Rect ScreenRect() const;
    // Moves the element so that its pivot lands on a screen point.
    void SetScreenPosition(const Vector2& screen);
    Canvas* GetCanvas() const;

private:
    // Maps an element's own layout space to canvas units: a scale, then an offset.
    struct Space {
        Vector2 scale{1, 1};
        Vector2 offset{0, 0};
        Vector2 Apply(const Vector2& p) const { return p * scale + offset; }
    };
    struct Layout {
        Rect rect;         // in the parent's layout space
        Space parentSpace; // the parent's layout space to canvas units
        Space space;       // this element's layout space (its children's) to canvas units
    };
    Layout Resolve() const;
    const UiRect* ParentRect() const;

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0, 0};
    Vector2 sizeDelta{100, 100};
};

} // namespace Engine
