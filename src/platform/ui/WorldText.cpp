#include "platform/ui/WorldText.h"

#include "platform/camera/Camera.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace Engine {
ENGINE_REGISTER_COMPONENT(WorldText)

namespace {

// The game's rounded bold face is about this wide per character; the renderer shrinks
// a text that comes out wider, so a generous guess only widens the plate.
constexpr float EmPerCharacter = 0.58f;
// The screen the pixel limits are given for; on other screens they scale as a canvas
// that matches width and height half and half.
constexpr Vector2 ReferenceScreen{540, 960};
// A label scaled below this is not drawn at all.
constexpr float SmallestPixels = 2;

struct TextShape {
    int columns = 0;
    int lines = 1;
};

// Characters of the longest line (UTF-8 continuation bytes are not characters) and lines.
TextShape ShapeOf(const std::string& text) {
    TextShape shape;
    int column = 0;
    for (const char c : text) {
        if (c == '\n') {
            ++shape.lines;
            column = 0;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            shape.columns = std::max(shape.columns, ++column);
        }
    }
    return shape;
}

bool Overlaps(const Rect& r, const Vector2& screen) {
    return r.x < screen.x && r.y < screen.y && r.x + r.width > 0 && r.y + r.height > 0;
}

} // namespace

bool WorldText::TryPlace(const Camera& camera, const Vector2& screenSize,
                         WorldTextPlacement& out) const {
    if (text.empty() || fontSize <= 0) return false;
    const Vector3 anchor = transform()->Position();
    const Vector3 viewport = camera.WorldToViewportPoint(anchor);
    if (!(viewport.z > camera.NearClip())) return false;
    const float tanHalf = std::tan(camera.FieldOfView() * Deg2Rad * 0.5f);
    const float pixelsPerUnit = screenSize.y / (2.0f * viewport.z * tanHalf);
    const float screenScale =
        std::sqrt(screenSize.x / ReferenceScreen.x * screenSize.y / ReferenceScreen.y);
    const float smallest = minFontPixels * screenScale;
    const float seen = std::clamp(fontSize * pixelsPerUnit, smallest,
                                  std::max(smallest, maxFontPixels * screenScale));
    const float fontPixels = seen * std::abs(transform()->LossyScale().y);
    if (!(fontPixels >= SmallestPixels)) return false;

    const TextShape shape = ShapeOf(text);
    const Vector2 textSize{fontPixels * EmPerCharacter * static_cast<float>(shape.columns),
                           fontPixels * 1.2f * static_cast<float>(shape.lines)};
    const Vector2 plateSize = textSize + 2.0f * padding * fontPixels;
    const Vector2 point{viewport.x * screenSize.x, viewport.y * screenSize.y};
    const Vector2 corner = point - pivot * plateSize;
    out.plate = {std::round(corner.x), std::round(corner.y), std::round(plateSize.x),
                 std::round(plateSize.y)};
    out.text = {out.plate.x + padding.x * fontPixels, out.plate.y + padding.y * fontPixels,
                textSize.x, textSize.y};
    out.fontPixels = fontPixels;
    out.depth = viewport.z;
    return Overlaps(out.plate, screenSize);
}

} // namespace Engine
