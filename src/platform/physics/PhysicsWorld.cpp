/*
 * Registers colliders and bodies, leaves the simulation to Dynamics, and keeps the packed world
 * bounds by which queries rule out colliders early. The bounds lie in the order of `colliders` and
 * are rebuilt lazily, by the first query that finds them out of date. Adding or removing a
 * collider marks them so, counts the change on the collider's layer and passes it on to Dynamics,
 * which keeps the three in step.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/log/Log.h"
#include "platform/physics/Dynamics.h"
#include "platform/scene/GameObject.h"

#include <cmath>

namespace Engine {

PhysicsWorld::PhysicsWorld(Runtime&) : dynamics(std::make_unique<Dynamics>()) {}

// Defined here because the header only declares Dynamics, and unique_ptr needs the full type to
// delete it.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Current() {
    return Runtime::Current().GetSystem<PhysicsWorld>();
}

Vector3 PhysicsWorld::Gravity() const {
    return dynamics->Gravity();
}

void PhysicsWorld::SetGravity(const Vector3& value) {
    dynamics->SetGravity(value);
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    // Stored the other way round: ignoring a pair means that it does not collide.
    dynamics->SetLayersCollide(a, b, !ignore);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    return !dynamics->LayersCollide(a, b);
}

bool PhysicsWorld::ValidDirection(const Vector3& direction, const char* query) {
    // Compares the squared length, so a vector of about 1e-10 or shorter is refused. NaN fails the
    // comparison; infinity passes it and needs isfinite.
    if (glm::dot(direction, direction) > 1e-20f && std::isfinite(direction.x) &&
        std::isfinite(direction.y) && std::isfinite(direction.z))
        return true;
    Log::Error(std::string(query) + " needs a direction, not a zero or broken vector");
    return false;
}

Aabb PhysicsWorld::RayRegion(const Vec3d& origin, const Vec3d& direction, float maxDistance) {
    // An endless ray along (1, 0, 0) ends 1e7 further on in x; infinity times the zero components
    // would give NaN.
    const Vec3d end = origin + direction * std::min(static_cast<double>(maxDistance), 1e7);
    return {glm::min(origin, end), glm::max(origin, end)};
}

void PhysicsWorld::FixedStep(float dt) {
    dynamics->Step(dt);
}

bool PhysicsWorld::PackedBoundsHold() const {
    return packed.current && packed.transformStamp == Transform::CurrentStamp() &&
           packed.shapeEpoch == Collider::ShapeEpoch();
}

const std::vector<Aabb>& PhysicsWorld::CurrentPackedBounds() {
    if (PackedBoundsHold()) return packed.bounds;
    packed.bounds.resize(colliders.size());
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        const WorldShape* shape = colliders[i]->CurrentShape();
        // A collider without a shape still takes a slot, so that bounds[i] belongs to
        // colliders[i].
        packed.bounds[i] = shape ? shape->bounds : Aabb::Empty();
    }
    packed.transformStamp = Transform::CurrentStamp();
    packed.shapeEpoch = Collider::ShapeEpoch();
    packed.current = true;
    return packed.bounds;
}

QueryState PhysicsWorld::CurrentQueryState(LayerMask mask) const {
    // Every count only grows, so their sum stands exactly while each of them does.
    std::uint64_t changes = 0;
    for (int layer = 0; layer < static_cast<int>(membership.size()); ++layer)
        if (MaskContains(mask, layer)) changes += membership[static_cast<std::size_t>(layer)];
    return {Transform::CurrentStamp(), Collider::ShapeEpoch(), changes, GameObject::LayerEpoch(),
            queriesHitTriggers};
}

// Counts up for removals as well, so adding and then removing gives 2 more, not the old value.
void PhysicsWorld::CountMembershipChange(const Collider& collider) {
    const int layer = collider.Layer();
    if (layer >= 0 && layer < static_cast<int>(membership.size()))
        ++membership[static_cast<std::size_t>(layer)];
}

void PhysicsWorld::AddCollider(Collider* collider) {
    CountMembershipChange(*collider);
    packed.current = false;
    colliders.push_back(collider);
    dynamics->AddCollider(collider);
}

void PhysicsWorld::RemoveCollider(Collider* collider) {
    // Stable, so that queries keep answering in registration order.
    CountMembershipChange(*collider);
    packed.current = false;
    auto it = std::find(colliders.begin(), colliders.end(), collider);
    if (it != colliders.end()) colliders.erase(it);
    dynamics->RemoveCollider(collider);
}

BodyProxy* PhysicsWorld::AddBody(Rigidbody* body) {
    return dynamics->AddBody(body);
}

void PhysicsWorld::RemoveBody(Rigidbody* body) {
    dynamics->RemoveBody(body);
}

} // namespace Engine
