#include "platform/graphics/Frustum.h"

namespace Engine {

Frustum::Frustum(const Matrix4& m) {
    // Each plane is the fourth row of the matrix plus or minus one of the others.
    const Vector4 row0{m[0][0], m[1][0], m[2][0], m[3][0]};
    const Vector4 row1{m[0][1], m[1][1], m[2][1], m[3][1]};
    const Vector4 row2{m[0][2], m[1][2], m[2][2], m[3][2]};
    const Vector4 row3{m[0][3], m[1][3], m[2][3], m[3][3]};
    planes = {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
}

bool Frustum::Intersects(const Bounds& box) const {
    for (const Vector4& p : planes) {
        const Vector3 n{p.x, p.y, p.z};
        const float reach = glm::dot(glm::abs(n), box.extents);
        if (glm::dot(n, box.center) + p.w + reach < 0) return false;
    }
    return true;
}

} // namespace Engine
