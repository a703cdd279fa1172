#pragma once

#include "platform/graphics/DrawList.h"
#include "platform/graphics/ShadowMapReuse.h"
#include "platform/render/GlProgram.h"
#include "platform/render/GpuMeshes.h"
#include "platform/render/ShadowMap.h"
#include "platform/render/TextureLibrary.h"

#include <vector>

namespace Engine {

class Camera;

// The soft vertical gradient behind the scene, from the camera's background colour:
// a pale haze at the horizon (a height on screen, 0 at the bottom and 1 at the top)
// that deepens into the background colour at the top.
struct SkyColors {
    Vector3 top, horizon;
    float horizonHeight = 0;
    static SkyColors From(const Vector4& background, float horizonHeight = 0);
};

// Draws the world: the key light's shadow map (kept while the casters stand still),
// every solid batch of the draw list lit per pixel, the sky gradient behind them, then
// the see-through batches.
class SceneRenderer {
public:
    SceneRenderer();
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;
    bool Ready() const { return ready; }

    // Into the bound framebuffer of `viewport` pixels; the draw list was built for `camera`.
    void Draw(const DrawList& list, const Camera& camera, const Vector2& viewport);
    // The sky alone, for frames without a camera.
    void DrawSky(const SkyColors& colors, const Vector2& viewport);
    void EndFrame() { meshes.EndFrame(); }
    std::size_t DrawCalls() const { return drawCalls; }

private:
    struct Light {
        Vector3 direction, color;
        float shadowStrength;
        bool shadows;
    };
    // What every lit program of a frame is told.
    struct FrameLighting {
        Light light{};
        bool shadows = false;
        Matrix4 lightViewProjection{1}, viewProjection{1};
        Vector3 eye{0};
        SkyColors sky;
        Vector2 viewport{1};
    };
    // How a batch of solid surfaces is drawn: without the shadow filter (nothing falls
    // on it), with the filter on every pixel, or split between the two by pixel.
    enum class SolidPass { Unshadowed, Filtered, Split };
    static Light KeyLight();
    static SolidPass PassOf(const std::vector<DrawItem>& items, const DrawBatch& batch,
                            const FrameLighting& frame);
    void PrepareShadows(const DrawList& list, FrameLighting& frame);
    void DrawShadows(const DrawList& list, const Matrix4& lightViewProjection);
    void DrawSolid(const DrawList& list, const FrameLighting& frame);
    void DrawSeeThrough(const DrawList& list, bool shadows);
    void DrawBatches(GlProgram& program, const std::vector<DrawItem>& items,
                     const std::vector<DrawBatch>& batches, SolidPass pass);
    void UploadInstances(const std::vector<DrawItem>& items, const DrawBatch& batch);
    void SetLighting(GlProgram& program, const FrameLighting& frame);
    void SetSky(GlProgram& program, const SkyColors& sky, const Vector2& viewport);
    void DrawSkyBehind(const SkyColors& colors, const Vector2& viewport);
    void DrawSkyTriangle(const SkyColors& colors, const Vector2& viewport);

    // The filtered program draws shadowed pixels; the unshadowed one every pixel that no
    // shadow reaches, leaving the others out.
    GlProgram lit, litUnshadowed, shadow, sky;
    GpuMeshes meshes;
    TextureLibrary textures;
    ShadowMap shadowMap{1024};
    ShadowMapReuse shadowReuse;
    GLuint emptyVertexArray = 0;
    std::vector<float> scratch;
    std::vector<SolidPass> passes; // how each batch being drawn is drawn
    std::size_t drawCalls = 0;
    bool ready = false;
};

} // namespace Engine
