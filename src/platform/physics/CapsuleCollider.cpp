/*
 * Turns a scaled local capsule into a world-space core segment and a radius; the setters mark the
 * cached shape stale.
 */
#include "platform/physics/CapsuleCollider.h"

#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Transform.h"

#include <algorithm>

namespace Engine {

ENGINE_REGISTER_COMPONENT(CapsuleCollider)

void CapsuleCollider::SetCenter(const Vector3& value) {
    center = value;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float value) {
    radius = value;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float value) {
    height = value;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    if (axis < 0 || axis > 2) {
        Log::Error("capsule direction must be 0, 1 or 2, not " + std::to_string(axis));
        return;
    }
    direction = axis;
    ShapeChanged();
}

bool CapsuleCollider::BuildWorldShape(WorldShape& out, ConvexScratch&) const {
    // Reflect can load a direction that SetDirection would refuse, and the indexing below needs 0
    // to 2.
    const int along = std::clamp(direction, 0, 2);
    const Pose pose = WorldPose(center);
    const Vector3 scale = glm::abs(pose.scale);
    // The section stays round under uneven scale by taking the wider of the two cross scales.
    const double across = std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    const double r = static_cast<double>(radius) * across;
    // Height includes both caps: unscaled, height 2 and radius 0.5 leave a half core of 0.5, while
    // height 0.8 leaves 0, a ball.
    const double halfCore = std::max(0.0, static_cast<double>(height) * scale[along] * 0.5 - r);
    const Vec3d axis = pose.axes[along];
    out = WorldShape::Capsule(pose.point - axis * halfCore, pose.point + axis * halfCore, r);
    return true;
}

} // namespace Engine
