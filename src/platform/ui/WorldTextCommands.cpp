/*
 * Builds the draw list for the world labels of one frame. Each live label is asked to place itself
 * through the camera, and those that decline are dropped. The rest are sorted by depth and turned
 * into interface commands, plate before text, so list order alone decides what covers what.
 * Nothing is kept between calls.
 */
#include "platform/ui/WorldTextCommands.h"

#include "platform/scene/Runtime.h"
#include "platform/ui/WorldText.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float PlateShadowDrop = 0.12f; // of a line of text
constexpr float TextShadowDrop = 0.06f;

struct Placed {
    const WorldText* label;
    WorldTextPlacement where;
};

void AppendPlate(const Placed& p, std::vector<UiDrawCommand>& out) {
    const Vector4 plate = p.label->PlateColor();
    // An almost clear plate ends the method here, before its shadow, so a label without a plate
    // casts none.
    if (plate.w <= 0.002f) return;
    UiDrawCommand shape;
    shape.kind = UiDrawCommand::Kind::Shape;
    shape.shape = UiShape::Pill;
    shape.rect = p.where.plate;
    const Vector4 shadow = p.label->PlateShadowColor();
    if (shadow.w > 0.002f) {
        UiDrawCommand below = shape;
        // The shadow falls at least one pixel: 20-pixel text gives 2.4, while 5-pixel text would
        // give 0.6 and is raised to 1. Subtracting moves it down, as y grows upwards.
        below.rect.y -= std::max(1.0f, p.where.fontPixels * PlateShadowDrop);
        below.color = shadow;
        out.push_back(below);
    }
    shape.color = plate;
    out.push_back(shape);
}

void AppendText(const Placed& p, std::vector<UiDrawCommand>& out) {
    UiDrawCommand text;
    text.kind = UiDrawCommand::Kind::Text;
    text.rect = p.where.text;
    text.color = p.label->Color();
    text.text = p.label->Text();
    text.fontSize = p.where.fontPixels;
    text.alignment = TextAnchor::MiddleCenter;
    text.bold = p.label->Bold();
    const Vector4 shadow = p.label->TextShadowColor();
    if (shadow.w > 0.002f) {
        UiDrawCommand below = text;
        // Unlike the plate's drop, this one is rounded to whole pixels, so 40-pixel text drops its
        // shadow by 2 rather than 2.4.
        below.rect.y -= std::max(1.0f, std::round(p.where.fontPixels * TextShadowDrop));
        below.color = shadow;
        out.push_back(below);
    }
    out.push_back(std::move(text));
}

} // namespace

std::vector<UiDrawCommand> WorldTextCommands(const Camera& camera, const Vector2& screenSize) {
    std::vector<Placed> placed;
    for (const WorldText* label : Runtime::Current().LiveObjectsOfType<WorldText>()) {
        Placed p{label, {}};
        if (label->TryPlace(camera, screenSize, p.where)) placed.push_back(p);
    }
    // Stable, so labels at equal depth keep the order they were listed in.
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        return a.where.depth > b.where.depth;
    });
    std::vector<UiDrawCommand> out;
    for (const Placed& p : placed) {
        AppendPlate(p, out);
        AppendText(p, out);
    }
    return out;
}

} // namespace Engine
