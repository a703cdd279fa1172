#pragma once

#include "platform/physics/Collider.h"

namespace Engine {

// A sphere around `center` (local space); the radius grows with the largest axis
// of the transform's scale.
class SphereCollider final : public Collider {
    ENGINE_TYPE(SphereCollider)
public:
    template <class V> void Reflect(V& v) {
        Collider::Reflect(v);
        v("center", center);
        v("radius", radius);
    }

    Vector3 Center() const { return center; }
    void SetCenter(const Vector3& value);
    float Radius() const { return radius; }
    void SetRadius(float value);

    bool BuildWorldShape(WorldShape& out, ConvexScratch& scratch) const override;

private:
    Vector3 center{0, 0, 0};
    float radius = 0.5f;
};

} // namespace Engine
