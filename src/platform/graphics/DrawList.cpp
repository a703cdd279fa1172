/*
 * Turns a frame's visible renderers and particle emitters into item lists and the runs of items
 * that one draw call covers. Build makes an item per visible renderer, files it as a caster where
 * it qualifies, culls it against the view and puts the rest in the solid or see-through list; it
 * then sorts, batches and appends the particles. Batches refer to items by index, so sorting must
 * come before batching, and after that items may only be appended. A renderer's item points at its
 * material's texture name, so the list must not outlive those materials.
 */
#include "platform/graphics/DrawList.h"

#include "platform/camera/Camera.h"
#include "platform/graphics/Frustum.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/SortingLayers.h"
#include "platform/particles/ParticleDraw.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/scene/Runtime.h"

#include <algorithm>
#include <tuple>

namespace Engine {
namespace {

// Texture names are compared by content, so two materials that name the same map can share a
// batch. Colour, smoothness and model are left out and may differ within one batch. Neither
// baseMap may be null once mesh and shader match.
bool SameBatch(const DrawItem& a, const DrawItem& b) {
    return a.mesh == b.mesh && a.shader == b.shader && *a.baseMap == *b.baseMap &&
           a.receiveShadows == b.receiveShadows && a.mirrored == b.mirrored;
}

// The key holds references to the item's fields, so it must not outlive the item. Together with
// the mesh it covers the same fields as SameBatch, which is why sorting by both brings matching
// items next to each other.
auto BatchKey(const DrawItem& d) {
    return std::tie(d.shader, *d.baseMap, d.receiveShadows, d.mirrored);
}

std::vector<DrawBatch> Batch(const std::vector<DrawItem>& items,
                             bool (*same)(const DrawItem&, const DrawItem&)) {
    std::vector<DrawBatch> out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Only neighbours join: items A A B A give {0, 2}, {2, 1} and {3, 1}.
        if (!out.empty() && same(items[out.back().first], items[i]))
            ++out.back().count;
        else
            out.push_back({i, 1});
    }
    return out;
}

DrawItem MakeItem(const MeshRenderer& r, const Matrix4& model) {
    const Material& material = r.DrawMaterial();
    DrawItem item;
    item.model = model;
    item.mesh = r.MeshHandle();
    item.color = r.DrawColor();
    item.shader = material.Kind();
    item.baseMap = &material.BaseMap();
    item.smoothness = material.Smoothness();
    item.sortingLayer = SortingLayers::Index(r.SortingLayerName());
    item.sortingOrder = r.SortingOrder();
    // The drawn colour decides, so an override with alpha 0.5 makes a renderer see-through even if
    // its material is solid.
    item.transparent = item.color.w < 0.999f;
    item.receiveShadows = r.ReceiveShadows() && item.shader != ShaderKind::Unlit;
    // A scale of (-1, 1, 1) has a negative determinant; (-1, -1, 1) turns the winding round twice
    // and does not count.
    item.mirrored = glm::determinant(glm::mat3(model)) < 0;
    return item;
}

} // namespace

void DrawList::Clear() {
    opaque.clear();
    transparent.clear();
    casters.clear();
    opaqueBatches.clear();
    transparentBatches.clear();
    casterBatches.clear();
    casterBounds = {};
    culled = 0;
}

// Particles come after the renderers, unsorted: each emitter's particles share one mesh
// and follow each other, so they batch as they come without the cost of a sort, and the
// see-through ones blend over every see-through surface.
void DrawList::AppendParticles(const std::vector<ParticleEmitter*>& emitters, const Vector3& eye,
                               const Vector3& forward) {
    particleOpaque.clear();
    particleTransparent.clear();
    for (const ParticleEmitter* emitter : emitters)
        AppendWorldParticles(*emitter, eye, forward, particleOpaque, particleTransparent);
    const auto append = [](std::vector<DrawItem>& items, std::vector<DrawBatch>& batches,
                           std::vector<DrawItem>& particles) {
        for (DrawItem& item : particles) {
            const std::size_t index = items.size();
            items.push_back(std::move(item));
            // The first particle may extend the renderers' last batch if the two match; the index
            // test holds a batch to one unbroken run.
            if (!batches.empty() && batches.back().first + batches.back().count == index &&
                SameBatch(items[batches.back().first], items[index]))
                ++batches.back().count;
            else
                batches.push_back({index, 1});
        }
    };
    append(opaque, opaqueBatches, particleOpaque);
    append(transparent, transparentBatches, particleTransparent);
}

void DrawList::Build(const Camera& camera) {
    const Matrix4 viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix();
    const Transform& t = *camera.transform();
    const Runtime& runtime = Runtime::Current();
    Build(runtime.FindObjectsOfType<MeshRenderer>(), viewProjection, t.Position(), t.Forward(),
          runtime.LiveObjectsOfType<ParticleEmitter>());
}

void DrawList::Build(const std::vector<MeshRenderer*>& renderers, const Matrix4& viewProjection,
                     const Vector3& eye, const Vector3& forward,
                     const std::vector<ParticleEmitter*>& emitters) {
    Clear();
    const Frustum frustum(viewProjection);
    BoundsBuilder shadowed;
    for (const MeshRenderer* r : renderers) {
        if (!r->IsVisible()) continue;
        const Matrix4 model = r->transform()->LocalToWorldMatrix();
        const Bounds world = r->LocalBounds().Transformed(model);
        DrawItem item = MakeItem(*r, model);
        // This comes before the frustum test so that casters out of view are kept. Their viewDepth
        // stays 0, as they are not sorted by depth.
        if (r->CastShadows() && !item.transparent && item.shader != ShaderKind::Unlit) {
            casters.push_back(item);
            shadowed.Add(world);
        }
        if (!frustum.Intersects(world)) {
            ++culled;
            continue;
        }
        // With the eye at the origin and forward (0, 0, 1), a centre at (3, 0, 5) has depth 5: the
        // sideways offset does not count.
        item.viewDepth = glm::dot(world.center - eye, forward);
        (item.transparent ? transparent : opaque).push_back(std::move(item));
    }
    casterBounds = shadowed.Result();

    // Solid surfaces: grouped by what a draw call binds, then by mesh, then front to
    // back so that the depth test rejects hidden pixels early.
    std::sort(opaque.begin(), opaque.end(), [](const DrawItem& a, const DrawItem& b) {
        if (BatchKey(a) != BatchKey(b)) return BatchKey(a) < BatchKey(b);
        if (a.mesh != b.mesh) return std::less<>()(a.mesh.get(), b.mesh.get());
        return a.viewDepth < b.viewDepth;
    });
    // See-through surfaces must blend over what lies behind them.
    std::stable_sort(transparent.begin(), transparent.end(),
                     [](const DrawItem& a, const DrawItem& b) {
                         // Layer and order outrank depth, so an item of order 1 draws after one of
                         // order 0 in its layer even when it is farther away. Full ties keep the
                         // order the renderers came in.
                         if (a.sortingLayer != b.sortingLayer)
                             return a.sortingLayer < b.sortingLayer;
                         if (a.sortingOrder != b.sortingOrder)
                             return a.sortingOrder < b.sortingOrder;
                         return a.viewDepth > b.viewDepth;
                     });
    std::sort(casters.begin(), casters.end(), [](const DrawItem& a, const DrawItem& b) {
        return std::less<>()(a.mesh.get(), b.mesh.get());
    });
    opaqueBatches = Batch(opaque, SameBatch);
    transparentBatches = Batch(transparent, SameBatch);
    AppendParticles(emitters, eye, forward);
    // Shader and texture do not split shadow batches, so casters with different materials can
    // share a draw call.
    casterBatches = Batch(casters, [](const DrawItem& a, const DrawItem& b) {
        return a.mesh == b.mesh && a.mirrored == b.mirrored;
    });
}

} // namespace Engine
