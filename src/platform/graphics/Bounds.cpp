#include "platform/graphics/Bounds.h"

#include <cmath>

namespace Engine {

bool Bounds::Contains(const Vector3& point) const {
    const Vector3 d = glm::abs(point - center);
    return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
}

bool Bounds::Intersects(const Bounds& other) const {
    const Vector3 d = glm::abs(other.center - center);
    const Vector3 reach = extents + other.extents;
    return d.x <= reach.x && d.y <= reach.y && d.z <= reach.z;
}

void Bounds::Encapsulate(const Vector3& point) {
    *this = FromMinMax(glm::min(Min(), point), glm::max(Max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    // The extent along each world axis is the sum of the absolute projections of the
    // box's three half axes: exact for any rotation, scale or shear.
    const Vector3 c = Vector3(matrix * Vector4(center, 1.0f));
    Vector3 e{0, 0, 0};
    for (int axis = 0; axis < 3; ++axis)
        e += glm::abs(Vector3(matrix[axis])) * extents[axis];
    return {c, e};
}

void BoundsBuilder::Add(const Vector3& point) {
    if (empty)
        bounds = {point, Vector3(0)};
    else
        bounds.Encapsulate(point);
    empty = false;
}

void BoundsBuilder::Add(const Bounds& other) {
    if (empty)
        bounds = other;
    else
        bounds.Encapsulate(other);
    empty = false;
}

} // namespace Engine
