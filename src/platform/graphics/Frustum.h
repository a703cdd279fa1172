#pragma once

#include "platform/graphics/Bounds.h"
#include "platform/math/Math.h"

#include <array>

namespace Engine {

// The six planes of a view volume, taken from an OpenGL view-projection matrix.
// Normals point inwards.
class Frustum {
public:
    explicit Frustum(const Matrix4& viewProjection);
    // False only when the box lies wholly outside one plane (conservative near corners).
    bool Intersects(const Bounds& box) const;

private:
    std::array<Vector4, 6> planes;
};

} // namespace Engine
