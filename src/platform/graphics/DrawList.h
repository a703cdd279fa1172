#pragma once

#include "platform/graphics/Bounds.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshData.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Camera;
class MeshRenderer;
class ParticleEmitter;

// One renderer as the GPU will see it this frame.
struct DrawItem {
    Matrix4 model{1.0f};
    std::shared_ptr<const MeshData> mesh;
    Vector4 color{1, 1, 1, 1};
    ShaderKind shader = ShaderKind::Standard;
    const std::string* baseMap = nullptr;
    float smoothness = 0;
    float viewDepth = 0; // distance along the camera's forward
    int sortingLayer = 0;
    int sortingOrder = 0;
    bool transparent = false;
    bool receiveShadows = true;
    bool mirrored = false; // a negative scale turns the triangles' winding round
};

// A run of items that share mesh, shader and texture: one instanced draw call.
struct DrawBatch {
    std::size_t first = 0;
    std::size_t count = 0;
};

// What one frame draws, worked out without touching the GPU: the renderers in view,
// solid ones grouped into as few draw calls as possible (and front to back inside a
// group), see-through ones back to front by sorting layer, then the particles; and the
// shadow casters, which are not culled by the camera since their shadows may fall into
// view.
class DrawList {
public:
    void Build(const Camera& camera);
    // The same from an explicit view, for renderers (and particle emitters) gathered by
    // the caller.
    void Build(const std::vector<MeshRenderer*>& renderers, const Matrix4& viewProjection,
               const Vector3& eye, const Vector3& forward,
               const std::vector<ParticleEmitter*>& emitters = {});

    const std::vector<DrawItem>& Opaque() const { return opaque; }
    const std::vector<DrawItem>& Transparent() const { return transparent; }
    const std::vector<DrawItem>& Casters() const { return casters; }
    const std::vector<DrawBatch>& OpaqueBatches() const { return opaqueBatches; }
    const std::vector<DrawBatch>& TransparentBatches() const { return transparentBatches; }
    const std::vector<DrawBatch>& CasterBatches() const { return casterBatches; }
    // The world box around every shadow caster; the shadow map covers it.
    const Bounds& CasterBounds() const { return casterBounds; }
    bool HasCasters() const { return !casters.empty(); }

    std::size_t CulledCount() const { return culled; }
    // Draw calls of the camera's pass (not counting the shadow pass).
    std::size_t DrawCalls() const { return opaqueBatches.size() + transparentBatches.size(); }
    std::size_t ShadowDrawCalls() const { return casterBatches.size(); }

private:
    void Clear();
    void AppendParticles(const std::vector<ParticleEmitter*>& emitters, const Vector3& eye,
                         const Vector3& forward);

    std::vector<DrawItem> opaque, transparent, casters;
    std::vector<DrawItem> particleOpaque, particleTransparent; // reused from frame to frame
    std::vector<DrawBatch> opaqueBatches, transparentBatches, casterBatches;
    Bounds casterBounds;
    std::size_t culled = 0;
};

} // namespace Engine
