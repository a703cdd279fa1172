#pragma once

#include "platform/physics/Collider.h"

namespace Engine {

// A capsule around `center` (local space): `height` end to end, including both
// caps, along the local axis `direction` (0 = x, 1 = y, 2 = z).
class CapsuleCollider final : public Collider {
    ENGINE_TYPE(CapsuleCollider)
public:
    template <class V> void Reflect(V& v) {
        Collider::Reflect(v);
        v("center", center);
        v("radius", radius);
        v("height", height);
        v("direction", direction);
    }

    Vector3 Center() const { return center; }
    void SetCenter(const Vector3& value);
    float Radius() const { return radius; }
    void SetRadius(float value);
    float Height() const { return height; }
    void SetHeight(float value);
    int Direction() const { return direction; }
    void SetDirection(int axis);

    bool BuildWorldShape(WorldShape& out, ConvexScratch& scratch) const override;

private:
    Vector3 center{0, 0, 0};
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;
};

} // namespace Engine
