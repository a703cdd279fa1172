#pragma once

#include "platform/graphics/DrawList.h"

#include <memory>
#include <vector>

namespace Engine {

// Whether the shadow map drawn last still holds this frame's casters: the same meshes in
// the same places, seen by the same light. Between taps the scene stands still, and the
// map can stay instead of every caster being drawn again.
class ShadowMapReuse {
public:
    // True when `casters` under `lightViewProjection` are what the map holds; otherwise
    // they become what it holds (the caller draws them) and the answer is false.
    bool StillHolds(const std::vector<DrawItem>& casters, const Matrix4& lightViewProjection);
    // The map's content is lost (a new map, or one drawn by someone else).
    void Forget() { known = false; }

private:
    struct Caster {
        // Kept alive so that another mesh can never take the address of a drawn one.
        std::shared_ptr<const MeshData> mesh;
        Matrix4 model{1.0f};
    };
    static bool Same(const std::vector<DrawItem>& casters, const std::vector<Caster>& drawn);

    std::vector<Caster> drawn;
    Matrix4 light{1.0f};
    bool known = false;
};

} // namespace Engine
