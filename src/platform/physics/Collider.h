#pragma once

#include "platform/physics/QueryTypes.h"
#include "platform/physics/WorldShape.h"
#include "platform/scene/Component.h"

namespace Engine {

class PhysicsWorld;
struct ConvexScratch;

// A shape on a scene object that queries and rigid bodies see while the component
// is enabled and its object active. Its layer is its object's layer. The pose comes
// from the transform at the moment of every query and every physics step, so moving
// a transform needs no sync call.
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

    // The collider in world space now; false when it has no shape (an empty hull).
    virtual bool ComputeWorldShape(WorldShape& out, ConvexScratch& scratch) const = 0;
    // Counts changes of the shape's own parameters, so the dynamics can rebuild.
    unsigned ShapeVersion() const { return shapeVersion; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void ShapeChanged();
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
    bool isTrigger = false;
    unsigned shapeVersion = 0;
    PhysicsWorld* world = nullptr;
};

} // namespace Engine
