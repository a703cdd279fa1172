/*
 * Supplies a sphere in world space for the collider. Both setters call ShapeChanged after storing
 * their value.
 */
#include "platform/physics/SphereCollider.h"

#include "platform/reflect/Reflect.h"
#include "platform/scene/Transform.h"

namespace Engine {

ENGINE_REGISTER_COMPONENT(SphereCollider)

void SphereCollider::SetCenter(const Vector3& value) {
    center = value;
    ShapeChanged();
}

void SphereCollider::SetRadius(float value) {
    radius = value;
    ShapeChanged();
}

bool SphereCollider::BuildWorldShape(WorldShape& out, ConvexScratch&) const {
    const Pose pose = WorldPose(center);
    // Mirrored axes count by size: radius 0.5 under scale (1, -3, 2) gives a world radius of 1.5.
    const Vector3 scale = glm::abs(pose.scale);
    out = WorldShape::Sphere(pose.point, static_cast<double>(radius) *
                                             glm::max(scale.x, glm::max(scale.y, scale.z)));
    return true;
}

} // namespace Engine
