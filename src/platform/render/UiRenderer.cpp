/*
 * Draws a UI command list in its own order while batching neighbouring shapes. Draw appends each
 * shape to a float queue, and FlushShapes uploads that queue and draws it as instances of one
 * quad. A text, or a switch between radial and other fills, forces a flush first, so later
 * commands land on top of earlier ones. The constructor sets up the GL objects and needs a current
 * context.
 */
#include "platform/render/UiRenderer.h"

#include "platform/render/Shaders.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Engine {
namespace {

// Floats per shape instance: four attributes of four. The stride, the order of values in
// QueueShape and the instance count all depend on it.
constexpr int ShapeFloats = 16;

// The codes travel to the shape shaders as floats in the instance data, so a change here needs the
// same change there.
float ShapeCode(UiShape shape) {
    switch (shape) {
    case UiShape::Rect:
        return 0;
    case UiShape::Circle:
        return 1;
    case UiShape::Pill:
        return 2;
    }
    return 0;
}

float FillCode(UiFillMethod method) {
    switch (method) {
    case UiFillMethod::None:
        return 0;
    case UiFillMethod::Horizontal:
        return 1;
    case UiFillMethod::Vertical:
        return 2;
    case UiFillMethod::Radial:
        return 3;
    }
    return 0;
}

// Where a text of `size` pixels sits in its rectangle: by the anchor, on whole pixels.
Rect PlaceText(const Rect& box, Vector2 size, TextAnchor anchor) {
    // The anchor's number is read as a 3 by 3 grid, row by row: 5 gives column 2, row 1. With 60
    // pixels of spare width and 20 of spare height, that moves the text 60 along x and 10 along y.
    // Row 0 adds the whole spare height, row 2 none.
    const int column = static_cast<int>(anchor) % 3, row = static_cast<int>(anchor) / 3;
    const float x = box.x + (box.width - size.x) * 0.5f * static_cast<float>(column);
    const float y = box.y + (box.height - size.y) * (1.0f - 0.5f * static_cast<float>(row));
    return {std::round(x), std::round(y), size.x, size.y};
}

} // namespace

UiRenderer::UiRenderer() {
    const std::string radialFragment =
        std::string(Shaders::RadialFillDefine) + Shaders::UiShapeFragment;
    // The chain stops at the first program that fails to build, which leaves the later ones
    // unbuilt and `ready` false.
    ready = shapeProgram.Build("ui shapes", Shaders::UiShapeVertex, Shaders::UiShapeFragment) &&
            radialShapeProgram.Build("ui radial shapes", Shaders::UiShapeVertex,
                                     radialFragment.c_str()) &&
            textProgram.Build("ui text", Shaders::UiTextVertex, Shaders::UiTextFragment);
    // The text quad is drawn without vertex attributes, but a core profile still wants some vertex
    // array bound.
    gl::GenVertexArrays(1, &emptyArray);
    gl::GenVertexArrays(1, &shapeArray);
    gl::GenBuffers(1, &shapeBuffer);
    gl::BindVertexArray(shapeArray);
    gl::BindBuffer(GL_ARRAY_BUFFER, shapeBuffer);
    for (GLuint slot = 0; slot < 4; ++slot) {
        gl::EnableVertexAttribArray(slot);
        // Slots start at bytes 0, 16, 32 and 48 of each 64-byte instance.
        gl::VertexAttribPointer(slot, 4, GL_FLOAT, GL_FALSE, ShapeFloats * sizeof(float),
                                reinterpret_cast<const void*>(slot * 4 * sizeof(float)));
        // Advances once per instance, so all four corners of a quad read the same values.
        gl::VertexAttribDivisor(slot, 1);
    }
    gl::BindVertexArray(0);
}

UiRenderer::~UiRenderer() {
    gl::DeleteBuffers(1, &shapeBuffer);
    gl::DeleteVertexArrays(1, &shapeArray);
    gl::DeleteVertexArrays(1, &emptyArray);
}

void UiRenderer::QueueShape(const UiDrawCommand& c) {
    // The order is the attribute layout: rectangle, colour, then corner radius, softness, gradient
    // and shape, then the four fill values.
    pending.insert(pending.end(),
                   {c.rect.x, c.rect.y, c.rect.width, c.rect.height, c.color.x, c.color.y,
                    c.color.z, c.color.w, c.cornerRadius, c.softness, c.gradient,
                    ShapeCode(c.shape), FillCode(c.fillMethod), c.fillAmount,
                    static_cast<float>(c.fillOrigin), c.fillClockwise ? 1.0f : 0.0f});
}

void UiRenderer::FlushShapes(const Vector2& viewport) {
    // Draw flushes before every text and at the end, often with nothing queued; returning here
    // keeps such calls out of the draw count.
    if (pending.empty()) return;
    GlProgram& program = pendingRadial ? radialShapeProgram : shapeProgram;
    program.Use();
    program.Set("uViewport", viewport);
    gl::BindVertexArray(shapeArray);
    gl::BindBuffer(GL_ARRAY_BUFFER, shapeBuffer);
    // Three queued shapes make 48 floats, so 192 bytes are uploaded and three instances drawn.
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(pending.size() * sizeof(float)),
                   pending.data(), GL_STREAM_DRAW);
    gl::DrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4,
                            static_cast<GLsizei>(pending.size() / ShapeFloats));
    pending.clear();
    ++drawCalls;
}

void UiRenderer::DrawText(const UiDrawCommand& c, const Vector2& viewport) {
    // Textures are cached by whole pixel size: 17.6 and 18.2 both ask for 18.
    const TextCache::Texture* t =
        texts.Get(c.text, static_cast<int>(std::lround(c.fontSize)), c.bold, c.alignment);
    if (!t) return;
    // A text wider than its box shrinks to fit rather than spill over its neighbours.
    const float fit = std::min(1.0f, c.rect.width / static_cast<float>(std::max(t->width, 1)));
    // Width and height shrink by the same factor: a 200 by 40 text in a box 150 wide is drawn at
    // 150 by 30. Height alone never causes shrinking.
    const Rect placed = PlaceText(
        c.rect, Vector2(static_cast<float>(t->width), static_cast<float>(t->height)) * fit,
        c.alignment);
    textProgram.Use();
    textProgram.Set("uViewport", viewport);
    textProgram.Set("uRect", Vector4(placed.x, placed.y, placed.width, placed.height));
    textProgram.Set("uColor", c.color);
    textProgram.Set("uGlyphs", 0);
    gl::ActiveTexture(GL_TEXTURE0);
    gl::BindTexture(GL_TEXTURE_2D, t->id);
    gl::BindVertexArray(emptyArray);
    gl::DrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    ++drawCalls;
}

void UiRenderer::Draw(const UiDrawList& list, const Vector2& viewport) {
    drawCalls = 0;
    gl::Disable(GL_DEPTH_TEST);
    gl::Disable(GL_CULL_FACE);
    gl::Enable(GL_BLEND);
    // Alpha has its own source factor of one, so translucent drawing keeps an opaque target
    // opaque: 0.5 over 1 gives 0.5 + 1 * 0.5 = 1.
    gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const UiDrawCommand& c : list.Commands()) {
        if (c.kind == UiDrawCommand::Kind::Shape) {
            const bool radial = c.fillMethod == UiFillMethod::Radial;
            // The flush must come before the flag changes, because FlushShapes picks its program
            // by it.
            if (radial != pendingRadial) FlushShapes(viewport);
            pendingRadial = radial;
            QueueShape(c);
            continue;
        }
        FlushShapes(viewport); // what came before the text lies under it
        DrawText(c, viewport);
    }
    FlushShapes(viewport);
    // Depth testing and face culling stay off after Draw returns.
    gl::Disable(GL_BLEND);
    gl::BindVertexArray(0);
}

} // namespace Engine
