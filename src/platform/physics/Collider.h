#pragma once

#include "platform/physics/ConvexHull.h"
#include "platform/physics/QueryTypes.h"
#include "platform/physics/WorldShape.h"
#include "platform/scene/Component.h"

#include <cstdint>

namespace Engine {

class PhysicsWorld;

// A shape on a scene object that queries and rigid bodies see while the component
// is enabled and its object active. Its layer is its object's layer. Its shape in
// world space is kept between queries and built again only after its transform, an
// ancestor of it or its own parameters changed, so moving a transform needs no sync
// call and a query in a still scene reads every pose from the cache.
class Collider : public Component {
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("isTrigger", isTrigger);
    }

    bool IsTrigger() const { return isTrigger; }
    void SetIsTrigger(bool value);
    int Layer() const;
    // The nearest enabled rigid body on this object or its ancestors; null for a
    // collider that stands still.
    Rigidbody* AttachedRigidbody() const;
    // World-space axis-aligned bounds as the collider stands now.
    Aabb Bounds() const;

    // The collider in world space now; null when it has no shape (an empty hull).
    // Valid until the next call or until the collider goes.
    const WorldShape* CurrentShape() const;
    // Counts changes of the shape's own parameters, so the dynamics can rebuild.
    unsigned ShapeVersion() const { return shapeVersion; }
    // The transform stamp at which CurrentShape last built the shape: with the shape
    // version it tells whether the shape changed since it was last looked at.
    std::uint64_t ShapeBuiltAt() const { return cache.stamp; }
    // Counts such changes of every collider: while it and the transform stamp stand,
    // every shape stands as it was.
    static std::uint64_t ShapeEpoch() { return shapeEpoch; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void ShapeChanged();
    // Builds the shape in world space from the transform; a hull's points go into
    // `storage`. False when there is no shape.
    virtual bool BuildWorldShape(WorldShape& out, ConvexScratch& storage) const = 0;
    // Where a collider stands: a local point of it in world space, its world axes and
    // its lossy scale, found in one walk up the hierarchy.
    struct Pose {
        Vec3d point;
        Mat3d axes;
        Vector3 scale;
    };
    Pose WorldPose(const Vector3& localPoint) const;
    Mat3d WorldAxes() const;

private:
    // The last built shape, the transform stamp it was built at, the last stamp at
    // which it was known current and the shape version it was built from; never
    // copied with the component.
    struct ShapeCache {
        WorldShape shape;
        ConvexScratch storage;
        std::uint64_t stamp = 0;
        std::uint64_t checkedAt = 0;
        unsigned version = 0;
        bool built = false;
        bool hasShape = false;
    };

    static inline std::uint64_t shapeEpoch = 0;

    bool isTrigger = false;
    unsigned shapeVersion = 0;
    PhysicsWorld* world = nullptr;
    mutable ShapeCache cache;
};

} // namespace Engine
