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
    static Light KeyLight();
    void DrawShadows(const DrawList& list, const Matrix4& lightViewProjection);
    void DrawBatches(const std::vector<DrawItem>& items, const std::vector<DrawBatch>& batches);
    void UploadInstances(const std::vector<DrawItem>& items, const DrawBatch& batch);
    void SetSky(GlProgram& program, const SkyColors& sky, const Vector2& viewport);
    void DrawSkyBehind(const SkyColors& colors, const Vector2& viewport);
    void DrawSkyTriangle(const SkyColors& colors, const Vector2& viewport);

    GlProgram lit, shadow, sky;
    GpuMeshes meshes;
    TextureLibrary textures;
    ShadowMap shadowMap{1024};
    ShadowMapReuse shadowReuse;
    GLuint emptyVertexArray = 0;
    std::vector<float> scratch;
    std::size_t drawCalls = 0;
    bool ready = false;
};

} // namespace Engine
