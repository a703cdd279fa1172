#pragma once

#include "platform/physics/Collider.h"

namespace Engine {

// A box of `size` around `center`, both in the transform's local space.
class BoxCollider final : public Collider {
    ENGINE_TYPE(BoxCollider)
public:
    template <class V> void Reflect(V& v) {
        Collider::Reflect(v);
        v("center", center);
        v("size", size);
    }

    Vector3 Center() const { return center; }
    void SetCenter(const Vector3& value);
    Vector3 Size() const { return size; }
    void SetSize(const Vector3& value);

    bool BuildWorldShape(WorldShape& out, ConvexScratch& scratch) const override;

private:
    Vector3 center{0, 0, 0};
    Vector3 size{1, 1, 1};
};

} // namespace Engine
