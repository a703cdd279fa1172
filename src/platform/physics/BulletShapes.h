#pragma once

// Internal to platform/physics: the bridge from our shapes to Bullet's. Nothing
// outside platform/physics includes Bullet.

#include "platform/math/Math.h"
#include "platform/physics/WorldShape.h"

#include <btBulletDynamicsCommon.h>
#include <memory>

namespace Engine::BulletShapes {

inline btVector3 ToBullet(const Vector3& v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
inline Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quaternion FromBullet(const btQuaternion& q) {
    return Quaternion(q.w(), q.x(), q.y(), q.z());
}
inline btTransform Pose(const Vector3& position, const Quaternion& rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

// The frame a shape is built in: the box's or hull's own axes, the capsule's axis
// as y (Bullet's capsules stand along y), the sphere's centre.
btTransform NaturalFrame(const WorldShape& shape);

// A Bullet shape for `shape` in its natural frame. Margins are kept inside thin
// boxes, so a 1 cm flap stays 1 cm thick for the dynamics as well.
std::unique_ptr<btCollisionShape> Make(const WorldShape& shape);

// Volume, for the centre of mass (a hull counts as its bounding box).
double Volume(const WorldShape& shape);

} // namespace Engine::BulletShapes
