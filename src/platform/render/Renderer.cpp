/*
 * Draws one frame into the window and can read it back as an image. With a current runtime and a
 * main camera, a draw list is built and handed to the scene renderer; otherwise a plain sky fills
 * the window. The interface comes afterwards and needs only a runtime, not a camera.
 */
#include "platform/render/Renderer.h"

#include "platform/camera/Camera.h"
#include "platform/scene/FrameTimes.h"
#include "platform/scene/Runtime.h"
#include "platform/sdk/AdvertScreen.h"
#include "platform/sdk/Sdk.h"

#include <algorithm>

namespace Engine {
namespace {
const Vector4 NoCameraBackground{0.55f, 0.75f, 0.95f, 1.0f};
}

Renderer::Renderer() = default;

void Renderer::RenderFrame(int width, int height) {
    // A window of size 0 counts as 1 pixel, so that later divisions by the viewport do not hit
    // zero.
    const Vector2 viewport(static_cast<float>(std::max(width, 1)),
                           static_cast<float>(std::max(height, 1)));
    stats = {};
    const Camera* camera = Runtime::HasCurrent() ? Camera::Main() : nullptr;
    if (camera) {
        {
            // The braces end this timer before the submit timer starts, so the two spans do not
            // overlap.
            const PhaseTimer timed(FramePhase::DrawList);
            drawList.Build(*camera);
        }
        const PhaseTimer timed(FramePhase::Submit);
        scene.Draw(drawList, *camera, viewport);
        stats.visibleRenderers = drawList.Opaque().size() + drawList.Transparent().size();
    } else {
        gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
        gl::Viewport(0, 0, width, height);
        scene.DrawSky(SkyColors::From(NoCameraBackground), viewport);
    }
    stats.sceneDrawCalls = scene.DrawCalls();
    if (Runtime::HasCurrent()) {
        {
            const PhaseTimer timed(FramePhase::DrawList);
            interfaceList.Build();
            AdvertScreen::Append(Sdk::Current().adverts, viewport, interfaceList);
        }
        const PhaseTimer timed(FramePhase::Submit);
        ui.Draw(interfaceList, viewport);
        stats.interfaceDrawCalls = ui.DrawCalls();
    }
    scene.EndFrame();
    ui.EndFrame();
}

Image Renderer::ReadFrame(int width, int height) const {
    Image image(width, height);
    std::vector<std::uint8_t> bottomUp(image.rgba.size());
    // Rows must come without padding, as the copy below steps by exactly width * 4 bytes.
    gl::PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl::ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    // GL returns the bottom row first: with a height of 3, output row 0 is taken from row 2.
    for (int y = 0; y < height; ++y)
        std::copy_n(
            bottomUp.begin() + static_cast<long>(static_cast<std::size_t>(height - 1 - y) * stride),
            stride, image.rgba.begin() + static_cast<long>(static_cast<std::size_t>(y) * stride));
    for (std::size_t i = 3; i < image.rgba.size(); i += 4)
        image.rgba[i] = 255; // a screenshot is opaque
    return image;
}

} // namespace Engine
