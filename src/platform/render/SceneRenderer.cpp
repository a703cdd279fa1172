#include "platform/render/SceneRenderer.h"

#include "platform/camera/Camera.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/graphics/ShadowFrustum.h"
#include "platform/render/Shaders.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr GLenum BaseMapUnit = 0;
constexpr GLenum ShadowUnit = 1;
constexpr GLenum ShadowBoundsUnit = 2;

// A batch whose triangles cover this many pixels each on average (floors, tiles, walls)
// is cheap to draw twice, while the shadow filter on its many pixels is dear.
constexpr float SplitPixelsPerTriangle = 150;

// About how many pixels of the screen the item covers: the screen rectangle around its
// box, or the whole screen when the box reaches behind the eye.
float ScreenArea(const DrawItem& item, const Matrix4& viewProjection, const Vector2& viewport) {
    const Bounds world = item.mesh->bounds.Transformed(item.model);
    Vector2 low(1), high(-1);
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 sign((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
        const Vector4 clip = viewProjection * Vector4(world.center + sign * world.extents, 1);
        if (clip.w <= 1e-4f) return viewport.x * viewport.y;
        const Vector2 ndc = Vector2(clip) / clip.w;
        low = glm::min(low, ndc);
        high = glm::max(high, ndc);
    }
    const Vector2 size = glm::clamp(high, -1.0f, 1.0f) - glm::clamp(low, -1.0f, 1.0f);
    return size.x * size.y * 0.25f * viewport.x * viewport.y;
}

int ModeOf(ShaderKind kind) {
    switch (kind) {
    case ShaderKind::Standard:
        return 0;
    case ShaderKind::Grayscale:
        return 1;
    case ShaderKind::Unlit:
        return 2;
    }
    return 0;
}

// How far the shadow map's depth (0 to 1) moves for one world unit along the light.
float ShadowDepthPerUnit(const Matrix4& lightViewProjection, const Vector3& lightDirection) {
    const Vector4 from = lightViewProjection * Vector4(0, 0, 0, 1);
    const Vector4 to = lightViewProjection * Vector4(glm::normalize(lightDirection), 1);
    return std::abs(to.z / to.w - from.z / from.w) * 0.5f;
}

// Where the horizon crosses the screen: the point far ahead at the eye's height. A
// camera looking straight down sees no horizon; its sky is haze all over.
float HorizonHeight(const Camera& camera) {
    const Vector3 eye = camera.transform()->Position();
    Vector3 ahead = camera.transform()->Forward();
    ahead.y = 0;
    if (glm::length(ahead) < 1e-3f) return 1;
    const Vector4 clip = camera.ProjectionMatrix() * camera.ViewMatrix() *
                         Vector4(eye + glm::normalize(ahead) * 1000.0f, 1);
    if (clip.w <= 0) return 1;
    return std::clamp(clip.y / clip.w * 0.5f + 0.5f, 0.0f, 1.0f);
}

} // namespace

// The background colour is the sky overhead; at the horizon, where the fogged floor
// melts into it, it pales into a light haze, so that floor and sky meet without a line.
SkyColors SkyColors::From(const Vector4& background, float horizonHeight) {
    const Vector3 base(background);
    return {base * 0.94f, glm::mix(base, Vector3(1), 0.55f), horizonHeight};
}

SceneRenderer::SceneRenderer() {
    ready =
        lit.Build("lit", Shaders::LitVertex, Shaders::LitFragment) &&
        litUnshadowed.Build("lit unshadowed", Shaders::LitVertex, Shaders::LitUnshadowedFragment) &&
        shadow.Build("shadow", Shaders::ShadowVertex, Shaders::ShadowFragment) &&
        sky.Build("sky", Shaders::ScreenVertex, Shaders::SkyFragment);
    gl::GenVertexArrays(1, &emptyVertexArray);
}

SceneRenderer::~SceneRenderer() {
    gl::DeleteVertexArrays(1, &emptyVertexArray);
}

SceneRenderer::Light SceneRenderer::KeyLight() {
    if (const Engine::Light* light = Engine::Light::Main())
        return {light->Direction(), light->Color(), light->ShadowStrength(), light->Shadows()};
    return {glm::normalize(RenderSettings::Current().defaultLightDirection),
            Vector3(1.0f, 0.96f, 0.9f), 0.55f, true};
}

void SceneRenderer::SetSky(GlProgram& program, const SkyColors& colors, const Vector2& viewport) {
    program.Set("uSkyTop", colors.top);
    program.Set("uSkyHorizon", colors.horizon);
    program.Set("uHorizon", colors.horizonHeight);
    program.Set("uViewport", viewport);
}

void SceneRenderer::DrawSky(const SkyColors& colors, const Vector2& viewport) {
    gl::Disable(GL_DEPTH_TEST);
    gl::Disable(GL_BLEND);
    gl::DepthMask(GL_FALSE);
    DrawSkyTriangle(colors, viewport);
}

// After the solid surfaces, on the far plane: only the pixels they left empty are shaded.
void SceneRenderer::DrawSkyBehind(const SkyColors& colors, const Vector2& viewport) {
    gl::Enable(GL_DEPTH_TEST);
    gl::DepthFunc(GL_LEQUAL);
    gl::Disable(GL_BLEND);
    gl::DepthMask(GL_FALSE);
    DrawSkyTriangle(colors, viewport);
    gl::DepthMask(GL_TRUE);
}

void SceneRenderer::DrawSkyTriangle(const SkyColors& colors, const Vector2& viewport) {
    sky.Use();
    SetSky(sky, colors, viewport);
    gl::BindVertexArray(emptyVertexArray);
    gl::DrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls;
}

void SceneRenderer::UploadInstances(const std::vector<DrawItem>& items, const DrawBatch& batch) {
    scratch.clear();
    for (std::size_t i = batch.first; i < batch.first + batch.count; ++i) {
        const DrawItem& d = items[i];
        const float* m = &d.model[0][0];
        scratch.insert(scratch.end(), m, m + 16);
        scratch.insert(scratch.end(), {d.color.x, d.color.y, d.color.z, d.color.w});
        scratch.insert(scratch.end(), {d.smoothness, d.receiveShadows ? 1.0f : 0.0f,
                                       d.mesh->shadeBevels ? 1.0f : 0.0f, 0});
    }
    gl::BindBuffer(GL_ARRAY_BUFFER, meshes.InstanceBuffer());
    // A fresh store each time lets the driver keep the previous batch's data in flight.
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratch.size() * sizeof(float)),
                   scratch.data(), GL_STREAM_DRAW);
}

void SceneRenderer::DrawShadows(const DrawList& list, const Matrix4& lightViewProjection) {
    shadowMap.BeginPass();
    gl::Enable(GL_DEPTH_TEST);
    gl::DepthFunc(GL_LEQUAL);
    gl::ColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    gl::Enable(GL_POLYGON_OFFSET_FILL);
    gl::PolygonOffset(1.5f, 3.0f);
    gl::CullFace(GL_BACK);
    shadow.Use();
    shadow.Set("uLightViewProjection", lightViewProjection);
    for (const DrawBatch& batch : list.CasterBatches()) {
        const DrawItem& first = list.Casters()[batch.first];
        // The nearest surface a ray from the light meets on a closed mesh faces the light,
        // so the faces turned away would only be drawn over; an open one keeps both. The
        // light's view keeps the world's handedness, unlike the camera's (see below).
        if (first.mesh->closed)
            gl::Enable(GL_CULL_FACE);
        else
            gl::Disable(GL_CULL_FACE);
        gl::FrontFace(first.mirrored ? GL_CW : GL_CCW);
        UploadInstances(list.Casters(), batch);
        const GLsizei indexCount = meshes.Bind(first.mesh);
        gl::DrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr,
                                  static_cast<GLsizei>(batch.count));
        ++drawCalls;
    }
    gl::Disable(GL_POLYGON_OFFSET_FILL);
    gl::Disable(GL_CULL_FACE);
    gl::FrontFace(GL_CCW);
    gl::ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
}

void SceneRenderer::DrawBatches(GlProgram& program, const std::vector<DrawItem>& items,
                                const std::vector<DrawBatch>& batches, SolidPass pass) {
    program.Use();
    for (std::size_t i = 0; i < batches.size(); ++i) {
        if (passes[i] != pass) continue;
        const DrawBatch& batch = batches[i];
        const DrawItem& first = items[batch.first];
        // The camera's view turns the engine's left-handed world into GL's right-handed
        // eye space, a mirror: outward faces arrive clockwise (and a mirrored object's
        // counter-clockwise).
        gl::FrontFace(first.mirrored ? GL_CCW : GL_CW);
        program.Set("uMode", ModeOf(first.shader));
        gl::ActiveTexture(GL_TEXTURE0 + BaseMapUnit);
        gl::BindTexture(GL_TEXTURE_2D, textures.Get(*first.baseMap));
        UploadInstances(items, batch);
        const GLsizei indexCount = meshes.Bind(first.mesh);
        gl::DrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr,
                                  static_cast<GLsizei>(batch.count));
        ++drawCalls;
    }
}

void SceneRenderer::SetLighting(GlProgram& program, const FrameLighting& f) {
    const RenderSettings& settings = RenderSettings::Current();
    program.Use();
    program.Set("uViewProjection", f.viewProjection);
    program.Set("uLightViewProjection", f.lightViewProjection);
    program.Set("uShadowNormalOffset", 0.01f);
    program.Set("uLightDirection", f.light.direction);
    program.Set("uLightColor", f.light.color);
    program.Set("uAmbientSky", settings.ambientSky);
    program.Set("uAmbientGround", settings.ambientGround);
    program.Set("uShadowStrength", f.light.shadowStrength);
    program.Set("uShadows", f.shadows ? 1 : 0);
    program.Set("uShadowTexel", Vector2(1.0f / static_cast<float>(shadowMap.Size())));
    program.Set("uShadowDepthPerUnit",
                ShadowDepthPerUnit(f.lightViewProjection, f.light.direction));
    program.Set("uEye", f.eye);
    program.Set("uFog", Vector2(settings.fogStart, settings.fogEnd));
    SetSky(program, f.sky, f.viewport);
    program.Set("uBaseMap", static_cast<int>(BaseMapUnit));
    program.Set("uShadowMap", static_cast<int>(ShadowUnit));
    program.Set("uShadowBounds", static_cast<int>(ShadowBoundsUnit));
}

SceneRenderer::SolidPass SceneRenderer::PassOf(const std::vector<DrawItem>& items,
                                               const DrawBatch& batch, const FrameLighting& frame) {
    const auto first = items.begin() + static_cast<long>(batch.first);
    const auto last = first + static_cast<long>(batch.count);
    const bool receives =
        std::any_of(first, last, [](const DrawItem& d) { return d.receiveShadows; });
    if (!frame.shadows || !receives) return SolidPass::Unshadowed;
    float area = 0;
    for (auto item = first; item != last; ++item)
        area += ScreenArea(*item, frame.viewProjection, frame.viewport);
    const auto triangles = static_cast<float>(first->mesh->TriangleCount() * batch.count);
    return area >= SplitPixelsPerTriangle * triangles ? SolidPass::Split : SolidPass::Filtered;
}

// A software renderer runs the whole shadow filter for every pixel, lit or not. Large
// plain surfaces are therefore drawn twice: first every pixel that no shadow touches,
// which is most of them, without the filter, leaving the others empty; then those, with
// it. At the first pass's depth a surface is not nearer than itself, so what it drew stays.
void SceneRenderer::DrawSolid(const DrawList& list, const FrameLighting& frame) {
    const std::vector<DrawItem>& items = list.Opaque();
    const std::vector<DrawBatch>& batches = list.OpaqueBatches();
    passes.clear();
    for (const DrawBatch& batch : batches)
        passes.push_back(PassOf(items, batch, frame));
    gl::Enable(GL_DEPTH_TEST);
    gl::DepthFunc(GL_LEQUAL);
    gl::DepthMask(GL_TRUE);
    gl::Enable(GL_CULL_FACE);
    gl::CullFace(GL_BACK);
    gl::Disable(GL_BLEND);
    DrawBatches(lit, items, batches, SolidPass::Filtered);
    DrawBatches(litUnshadowed, items, batches, SolidPass::Unshadowed);
    DrawBatches(litUnshadowed, items, batches, SolidPass::Split);
    gl::DepthFunc(GL_LESS);
    DrawBatches(lit, items, batches, SolidPass::Split);
    gl::DepthFunc(GL_LEQUAL);
}

void SceneRenderer::DrawSeeThrough(const DrawList& list, bool shadows) {
    gl::Enable(GL_BLEND);
    gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    gl::DepthMask(GL_FALSE);
    const SolidPass pass = shadows ? SolidPass::Filtered : SolidPass::Unshadowed;
    passes.assign(list.TransparentBatches().size(), pass);
    DrawBatches(shadows ? lit : litUnshadowed, list.Transparent(), list.TransparentBatches(), pass);
    gl::DepthMask(GL_TRUE);
}

void SceneRenderer::PrepareShadows(const DrawList& list, FrameLighting& frame) {
    frame.shadows = frame.light.shadows && shadowMap.Valid() && list.HasCasters();
    if (!frame.shadows) return;
    frame.lightViewProjection = ShadowViewProjection(list.CasterBounds(), frame.light.direction);
    // A still scene keeps last frame's map.
    if (shadowReuse.StillHolds(list.Casters(), frame.lightViewProjection)) return;
    DrawShadows(list, frame.lightViewProjection);
    shadowMap.FindBounds(emptyVertexArray);
    ++drawCalls;
}

void SceneRenderer::Draw(const DrawList& list, const Camera& camera, const Vector2& viewport) {
    drawCalls = 0;
    FrameLighting frame;
    frame.light = KeyLight();
    PrepareShadows(list, frame);
    frame.viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix();
    frame.eye = camera.transform()->Position();
    frame.sky = SkyColors::From(camera.BackgroundColor(), HorizonHeight(camera));
    frame.viewport = viewport;

    gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
    gl::Viewport(0, 0, static_cast<GLsizei>(viewport.x), static_cast<GLsizei>(viewport.y));
    gl::DepthMask(GL_TRUE);
    gl::ClearColor(0, 0, 0, 1);
    gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SetLighting(litUnshadowed, frame);
    SetLighting(lit, frame);
    gl::ActiveTexture(GL_TEXTURE0 + ShadowUnit);
    gl::BindTexture(GL_TEXTURE_2D, shadowMap.Texture());
    gl::ActiveTexture(GL_TEXTURE0 + ShadowBoundsUnit);
    gl::BindTexture(GL_TEXTURE_2D, shadowMap.BoundsTexture());

    DrawSolid(list, frame);
    DrawSkyBehind(frame.sky, viewport);
    DrawSeeThrough(list, frame.shadows);

    gl::Disable(GL_CULL_FACE);
    gl::Disable(GL_DEPTH_TEST);
    gl::FrontFace(GL_CCW);
    gl::BindVertexArray(0);
}

} // namespace Engine
