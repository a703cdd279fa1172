#pragma once

#include "platform/math/Math.h"

namespace Engine {

// An axis-aligned box given by its centre and half size, as renderers and colliders
// report their extent. An empty (default) bounds grows to the first point it takes.
struct Bounds {
    Vector3 center{0, 0, 0};
    Vector3 extents{0, 0, 0};

    static Bounds FromMinMax(const Vector3& min, const Vector3& max) {
        return {(min + max) * 0.5f, (max - min) * 0.5f};
    }

    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    Vector3 Size() const { return extents * 2.0f; }
    bool Contains(const Vector3& point) const;
    bool Intersects(const Bounds& other) const;

    void Encapsulate(const Vector3& point);
    void Encapsulate(const Bounds& other);

    // The axis-aligned box around this box carried through `matrix`.
    Bounds Transformed(const Matrix4& matrix) const;
};

// Encapsulating into a Bounds that holds nothing yet must not drag the origin in.
class BoundsBuilder {
public:
    void Add(const Vector3& point);
    void Add(const Bounds& bounds);
    bool Empty() const { return empty; }
    Bounds Result() const { return bounds; }

private:
    Bounds bounds;
    bool empty = true;
};

} // namespace Engine
