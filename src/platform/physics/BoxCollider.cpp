/*
 * Places a box in world space from its local centre and size; the setters mark the cached shape
 * stale.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/reflect/Reflect.h"
#include "platform/scene/Transform.h"

namespace Engine {

ENGINE_REGISTER_COMPONENT(BoxCollider)

void BoxCollider::SetCenter(const Vector3& value) {
    center = value;
    ShapeChanged();
}

void BoxCollider::SetSize(const Vector3& value) {
    size = value;
    ShapeChanged();
}

bool BoxCollider::BuildWorldShape(WorldShape& out, ConvexScratch&) const {
    const Pose pose = WorldPose(center);
    // A size of 2 under a scale of 3 gives a half extent of 3.
    out = WorldShape::Box(pose.point, pose.axes, Vec3d(size * pose.scale) * 0.5);
    return true;
}

} // namespace Engine
