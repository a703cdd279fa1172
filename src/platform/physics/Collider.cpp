#include "platform/physics/Collider.h"

#include "platform/physics/ConvexHull.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"

#include <glm/gtc/quaternion.hpp>

namespace Engine {

Transform* RaycastHit::transform() const {
    return collider ? collider->transform() : nullptr;
}

Rigidbody* RaycastHit::rigidbody() const {
    return collider ? collider->AttachedRigidbody() : nullptr;
}

void Collider::SetIsTrigger(bool value) {
    if (isTrigger == value) return;
    isTrigger = value;
    ShapeChanged();
}

int Collider::Layer() const {
    return gameObject()->Layer();
}

Rigidbody* Collider::AttachedRigidbody() const {
    for (const Transform* t = transform(); t; t = t->Parent())
        if (Rigidbody* body = t->gameObject()->GetComponent<Rigidbody>();
            body && body->IsActiveAndEnabled())
            return body;
    return nullptr;
}

Aabb Collider::Bounds() const {
    if (const WorldShape* shape = CurrentShape()) return shape->bounds;
    const Vec3d p(transform()->Position());
    return {p, p};
}

const WorldShape* Collider::CurrentShape() const {
    // Every transform change advances the stamp, so while it stands where it stood at
    // the last check the cache needs no walk up the ancestors.
    const std::uint64_t now = Transform::CurrentStamp();
    const bool current = cache.built && cache.version == shapeVersion &&
                         (cache.checkedAt == now || !transform()->ChangedSince(cache.stamp));
    if (!current) {
        cache.stamp = now;
        cache.version = shapeVersion;
        cache.hasShape = BuildWorldShape(cache.shape, cache.storage);
        cache.built = true;
    }
    cache.checkedAt = now;
    return cache.hasShape ? &cache.shape : nullptr;
}

void Collider::ShapeChanged() {
    ++shapeVersion;
    ++shapeEpoch;
}

Collider::Pose Collider::WorldPose(const Vector3& localPoint) const {
    // Applying each level's scale, rotation and offset to the point in turn is the
    // same affine map as the transform's matrix chain, at a fraction of the cost.
    Vector3 point = localPoint;
    Quaternion rotation = IdentityRotation();
    Vector3 scale(1);
    for (const Transform* t = transform(); t; t = t->Parent()) {
        point = t->LocalPosition() + t->LocalRotation() * (t->LocalScale() * point);
        rotation = t->LocalRotation() * rotation;
        scale *= t->LocalScale();
    }
    return {Vec3d(point), Mat3d(glm::mat3_cast(glm::normalize(glm::dquat(rotation)))), scale};
}

Mat3d Collider::WorldAxes() const {
    return Mat3d(glm::mat3_cast(glm::normalize(glm::dquat(transform()->Rotation()))));
}

void Collider::OnEnable() {
    world = &PhysicsWorld::Current();
    world->AddCollider(this);
}

void Collider::OnDisable() {
    if (world) world->RemoveCollider(this);
    world = nullptr;
}

} // namespace Engine
