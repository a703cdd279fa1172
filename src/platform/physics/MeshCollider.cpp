/*
 * Keeps a convex hull for a set of local points and turns it into a world shape on request. The
 * setters only store points and report the change; the hull is rebuilt lazily, when
 * BuildWorldShape next asks for it.
 */
#include "platform/physics/MeshCollider.h"

#include "platform/log/Log.h"
#include "platform/physics/SharedHulls.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"

namespace Engine {

ENGINE_REGISTER_COMPONENT(MeshCollider)

void MeshCollider::SetPoints(std::span<const Vector3> hullPoints) {
    points.assign(hullPoints.begin(), hullPoints.end());
    ShapeChanged();
}

void MeshCollider::SetBoxHull(const Vector3& size, const Vector3& center) {
    std::vector<Vector3> corners;
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i pick the side on x, y and z: i = 5 gives (0.5, -0.5, 0.5).
        const Vector3 sign{i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f};
        corners.push_back(center + sign * size);
    }
    SetPoints(corners);
}

const ConvexHull& MeshCollider::Hull() const {
    // Loading writes the points directly, so a changed count also means a new hull.
    if (hullVersion != ShapeVersion() || hullPointCount != points.size()) {
        hullVersion = ShapeVersion();
        hullPointCount = points.size();
        hull = SharedHulls::Of(points);
        // Reached only on a rebuild, so a flat point set is not reported at every query. An empty
        // set passes silently.
        if (hull->Empty() && !points.empty())
            Log::Error("mesh collider on " + gameObject()->Name() + " has no volume: its " +
                       std::to_string(points.size()) + " points span no polygon");
    }
    return *hull;
}

bool MeshCollider::BuildWorldShape(WorldShape& out, ConvexScratch& scratch) const {
    const ConvexHull& h = Hull();
    if (h.Empty()) return false;
    h.ToWorld(transform()->LocalToWorldMatrix(), scratch, out);
    out.axes = WorldAxes();
    return true;
}

} // namespace Engine
