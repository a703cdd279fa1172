#pragma once

#include "platform/graphics/DrawList.h"
#include "platform/image/Image.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/UiRenderer.h"
#include "platform/ui/UiDrawList.h"

#include <cstddef>

namespace Engine {

// What the last frame cost the GPU side.
struct FrameStats {
    std::size_t sceneDrawCalls = 0; // sky, shadow map and lit passes
    std::size_t interfaceDrawCalls = 0;
    std::size_t visibleRenderers = 0;
};

// Draws a frame of the current runtime into the window's framebuffer: the world
// through the main camera, then the interface. Needs a current GL context.
class Renderer {
public:
    Renderer();
    bool Ready() const { return scene.Ready() && ui.Ready(); }

    void RenderFrame(int width, int height);
    // The framebuffer's pixels, top row first.
    Image ReadFrame(int width, int height) const;
    const FrameStats& Stats() const { return stats; }

private:
    SceneRenderer scene;
    UiRenderer ui;
    DrawList drawList;
    UiDrawList interfaceList;
    FrameStats stats;
};

} // namespace Engine
