#pragma once

#include "platform/reflect/EnumNames.h"
#include "platform/ui/UiGraphic.h"

namespace Engine {

// Images are drawn procedurally: a rectangle with rounded corners, a circle or a
// pill (a rectangle with fully round ends).
enum class UiShape { Rect, Circle, Pill };
ENGINE_ENUM_NAMES(UiShape, {"rect", UiShape::Rect}, {"circle", UiShape::Circle},
                  {"pill", UiShape::Pill})

enum class UiFillMethod { None, Horizontal, Vertical, Radial };
ENGINE_ENUM_NAMES(UiFillMethod, {"none", UiFillMethod::None},
                  {"horizontal", UiFillMethod::Horizontal}, {"vertical", UiFillMethod::Vertical},
                  {"radial", UiFillMethod::Radial})

// A coloured shape that can show a part of itself: progress bars fill horizontally
// or vertically from an edge, timers fill radially (clockwise from the top by default).
class UiImage : public UiGraphic {
    ENGINE_TYPE(UiImage)
public:
    UiImage() : UiGraphic(true) {}

    template <class V> void Reflect(V& v) {
        UiGraphic::Reflect(v);
        v("shape", shape);
        v("cornerRadius", cornerRadius);
        v("fillMethod", fillMethod);
        v("fillAmount", fillAmount);
        v("fillOrigin", fillOrigin);
        v("fillClockwise", fillClockwise);
        v("gradient", gradient);
        v("softness", softness);
    }

    UiShape Shape() const { return shape; }
    void SetShape(UiShape value) { shape = value; }
    float CornerRadius() const { return cornerRadius; }
    void SetCornerRadius(float radius) { cornerRadius = radius; }
    UiFillMethod FillMethod() const { return fillMethod; }
    void SetFillMethod(UiFillMethod method) { fillMethod = method; }
    // 0 shows nothing, 1 the whole image; values outside are clamped.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount);
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3
    // left.
    int FillOrigin() const { return fillOrigin; }
    void SetFillOrigin(int origin) { fillOrigin = origin; }
    bool FillClockwise() const { return fillClockwise; }
    // How much lighter the top is than the bottom (0 flat), for a soft glossy look.
    float Gradient() const { return gradient; }
    void SetGradient(float value) { gradient = value; }
    // How far its edges blur, in canvas units (0 crisp): a backdrop that fades out
    // instead of ending on a line.
    float Softness() const { return softness; }
    void SetSoftness(float value) { softness = value; }

private:
    UiShape shape = UiShape::Rect;
    float cornerRadius = 0;
    UiFillMethod fillMethod = UiFillMethod::None;
    float fillAmount = 1;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float gradient = 0;
    float softness = 0;
};

} // namespace Engine
