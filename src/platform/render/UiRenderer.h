#pragma once

#include "platform/render/GlProgram.h"
#include "platform/render/TextCache.h"
#include "platform/ui/UiDrawList.h"

#include <vector>

namespace Engine {

// Draws the interface over the world: runs of shapes as one instanced draw of
// signed-distance rounded rectangles (a run ends where a text or a change between
// radial and other fills comes), texts as textured quads.
class UiRenderer {
public:
    UiRenderer();
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;
    bool Ready() const { return ready; }

    void Draw(const UiDrawList& list, const Vector2& viewport);
    void EndFrame() { texts.EndFrame(); }
    std::size_t DrawCalls() const { return drawCalls; }

private:
    void QueueShape(const UiDrawCommand& c);
    void FlushShapes(const Vector2& viewport);
    void DrawText(const UiDrawCommand& c, const Vector2& viewport);

    // Radial fills draw with a program of their own, so that the others skip the arc.
    GlProgram shapeProgram, radialShapeProgram, textProgram;
    GLuint shapeArray = 0, shapeBuffer = 0, emptyArray = 0;
    std::vector<float> pending;
    bool pendingRadial = false; // whether the queued run draws radial fills
    TextCache texts;
    std::size_t drawCalls = 0;
    bool ready = false;
};

} // namespace Engine
