#pragma once

#include "platform/physics/Collider.h"
#include "platform/physics/ConvexHull.h"

#include <memory>
#include <span>
#include <vector>

namespace Engine {

// A convex collider: the hull of `points` in the transform's local space. Only
// convex meshes are supported; a procedural box hull serves box-like meshes.
class MeshCollider final : public Collider {
    ENGINE_TYPE(MeshCollider)
public:
    template <class V> void Reflect(V& v) {
        Collider::Reflect(v);
        v("points", points);
    }

    const std::vector<Vector3>& Points() const { return points; }
    void SetPoints(std::span<const Vector3> hullPoints);
    // The eight corners of a box of `size` around `center`.
    void SetBoxHull(const Vector3& size, const Vector3& center = Vector3(0));

    bool BuildWorldShape(WorldShape& out, ConvexScratch& scratch) const override;

private:
    const ConvexHull& Hull() const;

    std::vector<Vector3> points;
    // Shared with every collider of the same points.
    mutable std::shared_ptr<const ConvexHull> hull;
    mutable unsigned hullVersion = ~0u;
    mutable std::size_t hullPointCount = 0;
};

} // namespace Engine
