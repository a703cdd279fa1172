#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/ui/Rect.h"

#include <string>

namespace Engine {

class Camera;

// Where a world text lands on the screen this frame, in pixels from the bottom-left.
struct WorldTextPlacement {
    Rect plate;
    Rect text;
    float fontPixels = 0;
    // Distance in front of the camera; farther labels are drawn first.
    float depth = 0;
};

// A short label that hangs at its object's position in the world: the point is
// projected through the camera every frame and the label is drawn by the interface
// pass, always facing the player, on a rounded plate. Its size is `fontSize` metres per
// line seen from where the camera stands, kept between `minFontPixels` and
// `maxFontPixels` (pixels of the 540 x 960 reference screen, scaled with the screen as
// the canvas is) so that it stays readable from afar and never fills the screen close
// up; the object's scale then multiplies it, so a scale tween grows it in and out. A
// label behind the camera, off the screen or scaled to nothing is not drawn.
class WorldText : public Component {
    ENGINE_TYPE(WorldText)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("text", text);
        v("fontSize", fontSize);
        v("color", color);
        v("bold", bold);
        v("plateColor", plateColor);
        v("plateShadowColor", plateShadowColor);
        v("textShadowColor", textShadowColor);
        v("padding", padding);
        v("pivot", pivot);
        v("minFontPixels", minFontPixels);
        v("maxFontPixels", maxFontPixels);
    }

    const std::string& Text() const { return text; }
    void SetText(std::string value) { text = std::move(value); }
    // World units per line of text, before the object's scale.
    float FontSize() const { return fontSize; }
    void SetFontSize(float size) { fontSize = size; }
    Vector4 Color() const { return color; }
    void SetColor(const Vector4& rgba) { color = rgba; }
    bool Bold() const { return bold; }
    // A plate with no alpha is not drawn; nor is its shadow.
    Vector4 PlateColor() const { return plateColor; }
    void SetPlateColor(const Vector4& rgba) { plateColor = rgba; }
    Vector4 PlateShadowColor() const { return plateShadowColor; }
    // Drawn a little below the text so that it reads on a light plate too.
    Vector4 TextShadowColor() const { return textShadowColor; }
    // Space around the text inside the plate, in lines of text (x each side, y above and below).
    Vector2 Padding() const { return padding; }
    // The point of the plate that sits on the object's position: (0.5, 0) hangs the plate
    // above it, (0.5, 0.5) centres it.
    Vector2 Pivot() const { return pivot; }
    void SetPivot(const Vector2& value) { pivot = value; }

    // Where the label lands through `camera` on a screen of `screenSize` pixels; false
    // when it is not to be drawn.
    bool TryPlace(const Camera& camera, const Vector2& screenSize, WorldTextPlacement& out) const;

private:
    std::string text;
    float fontSize = 0.25f;
    Vector4 color{1, 1, 1, 1};
    bool bold = true;
    Vector4 plateColor{0.15f, 0.17f, 0.2f, 0.85f};
    Vector4 plateShadowColor{0, 0, 0, 0.25f};
    Vector4 textShadowColor{0, 0, 0, 0.3f};
    Vector2 padding{0.45f, 0.2f};
    Vector2 pivot{0.5f, 0.5f};
    float minFontPixels = 14;
    float maxFontPixels = 64;
};

} // namespace Engine
