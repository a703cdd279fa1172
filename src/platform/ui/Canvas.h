#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/ui/Rect.h"

namespace Engine {

// The root of an interface: its children are laid out in canvas units over the whole
// screen. The canvas scales with the screen so that a layout authored for the
// reference resolution (portrait 540 x 960) fits any phone: `matchWidthOrHeight` 0
// keeps the width, 1 the height, values between blend the two.
class Canvas : public Component {
    ENGINE_TYPE(Canvas)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("referenceResolution", referenceResolution);
        v("matchWidthOrHeight", matchWidthOrHeight);
        v("planeDistance", planeDistance);
        v("sortingOrder", sortingOrder);
    }

    // Screen pixels per canvas unit.
    float ScaleFactor() const;
    // The canvas's size in canvas units.
    Vector2 Size() const;
    Rect CanvasRect() const { return {0, 0, Size().x, Size().y}; }
    Vector2 ReferenceResolution() const { return referenceResolution; }
    void SetReferenceResolution(const Vector2& size) { referenceResolution = size; }
    float MatchWidthOrHeight() const { return matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match) { matchWidthOrHeight = match; }
    // How far in front of the interface camera the canvas is placed.
    float PlaneDistance() const { return planeDistance; }
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }

    // Canvas units to screen pixels and back (both from the bottom-left).
    Vector2 CanvasToScreen(const Vector2& point) const { return point * ScaleFactor(); }
    Vector2 ScreenToCanvas(const Vector2& point) const { return point / ScaleFactor(); }

private:
    Vector2 referenceResolution{540, 960};
    float matchWidthOrHeight = 0.5f;
    float planeDistance = 10.0f;
    int sortingOrder = 0;
};

} // namespace Engine
