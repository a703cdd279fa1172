/*
 * Carries a body's settings and motion between the component and its Bullet rigid body. Mass,
 * gravity and kinematic changes are stored in the component and mark the proxy dirty, while
 * velocities, forces and sleep go straight to Bullet. Those direct calls fetch the body through
 * Proxy(), which has Dynamics refresh it first, so they act on current settings. While the
 * component is disabled there is no world, and they do nothing or return zero.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/physics/BulletShapes.h"
#include "platform/physics/Dynamics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Transform.h"

#include <algorithm>

namespace Engine {

ENGINE_REGISTER_COMPONENT(Rigidbody)

using BulletShapes::FromBullet;
using BulletShapes::ToBullet;

Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() {
    world = &PhysicsWorld::Current();
    world->AddBody(this);
}

void Rigidbody::OnDisable() {
    if (world) world->RemoveBody(this);
    world = nullptr;
}

// Refreshes on every call, so a setter followed by a force in the same frame works with the new
// value. Callers must handle null.
BodyProxy* Rigidbody::Proxy() const {
    if (!proxy || !world) return nullptr;
    world->GetDynamics().Refresh(*proxy);
    return proxy;
}

void Rigidbody::SetMass(float value) {
    // Kept above zero because Bullet takes a mass of zero to mean a static body.
    mass = std::max(value, 1e-7f);
    if (proxy) proxy->dirty = true;
}

void Rigidbody::SetUseGravity(bool value) {
    useGravity = value;
    if (proxy) proxy->dirty = true;
}

void Rigidbody::SetIsKinematic(bool value) {
    // Setting the same value again must not mark the proxy dirty.
    if (isKinematic == value) return;
    isKinematic = value;
    if (proxy) proxy->dirty = true;
}

Vector3 Rigidbody::Velocity() const {
    const BodyProxy* p = Proxy();
    return p ? FromBullet(p->rigid->getLinearVelocity()) : Vector3(0);
}

void Rigidbody::SetVelocity(const Vector3& value) {
    BodyProxy* p = Proxy();
    if (!p || isKinematic) return;
    p->rigid->setLinearVelocity(ToBullet(value));
    // Bullet does not move a sleeping body, so without waking it the new velocity would have no
    // effect.
    p->rigid->activate(true);
}

Vector3 Rigidbody::AngularVelocity() const {
    const BodyProxy* p = Proxy();
    return p ? FromBullet(p->rigid->getAngularVelocity()) : Vector3(0);
}

void Rigidbody::SetAngularVelocity(const Vector3& value) {
    BodyProxy* p = Proxy();
    if (!p || isKinematic) return;
    p->rigid->setAngularVelocity(ToBullet(value));
    p->rigid->activate(true);
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    BodyProxy* p = Proxy();
    if (!p || isKinematic) return;
    btRigidBody& rigid = *p->rigid;
    const btVector3 f = ToBullet(force);
    switch (mode) {
    case ForceMode::Force:
        rigid.applyCentralForce(f);
        break;
    case ForceMode::Acceleration:
        // Bullet divides the force by the mass again, so the mass cancels out: 3 on a body of mass
        // 2 is applied as 6 and accelerates it by 3.
        rigid.applyCentralForce(f * mass);
        break;
    case ForceMode::Impulse:
        rigid.applyCentralImpulse(f);
        break;
    case ForceMode::VelocityChange:
        // Added directly to the velocity, so mass plays no part and the change shows in Velocity()
        // at once.
        rigid.setLinearVelocity(rigid.getLinearVelocity() + f);
        break;
    }
    rigid.activate(true);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    BodyProxy* p = Proxy();
    if (!p || isKinematic) return;
    btRigidBody& rigid = *p->rigid;
    const btVector3 t = ToBullet(torque);
    switch (mode) {
    case ForceMode::Force:
        rigid.applyTorque(t);
        break;
    case ForceMode::Acceleration:
        // Inverting the inverse tensor gives the world inertia; multiplied by it, the torque
        // yields t as the angular acceleration whatever the body's shape.
        rigid.applyTorque(rigid.getInvInertiaTensorWorld().inverse() * t);
        break;
    case ForceMode::Impulse:
        rigid.applyTorqueImpulse(t);
        break;
    case ForceMode::VelocityChange:
        rigid.setAngularVelocity(rigid.getAngularVelocity() + t);
        break;
    }
    rigid.activate(true);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    // The arm runs from the centre of mass. An arm of (1, 0, 0) with a force of (0, 2, 0) adds a
    // torque of (0, 0, 2); a force at the centre itself adds none.
    const Vector3 arm = position - WorldCenterOfMass();
    AddForce(force, mode);
    AddTorque(glm::cross(arm, force), mode);
}

Vector3 Rigidbody::CenterOfMass() const {
    const BodyProxy* p = Proxy();
    return p ? p->centerOfMass : Vector3(0);
}

// The centre is kept in the proxy, not in the component, so a call without a proxy has no effect.
// Marking it dirty leaves the rebuilding to the next refresh.
void Rigidbody::SetCenterOfMass(const Vector3& local) {
    if (!proxy) return;
    proxy->customCenterOfMass = true;
    proxy->centerOfMass = local;
    proxy->dirty = true;
}

void Rigidbody::ResetCenterOfMass() {
    if (!proxy) return;
    proxy->customCenterOfMass = false;
    proxy->dirty = true;
}

Vector3 Rigidbody::WorldCenterOfMass() const {
    // Scale is left out, as the local centre is given without it. While the body is not simulated
    // this is just the transform's position.
    return transform()->Position() + transform()->Rotation() * CenterOfMass();
}

void Rigidbody::WakeUp() {
    if (BodyProxy* p = Proxy()) p->rigid->activate(true);
}

void Rigidbody::Sleep() {
    BodyProxy* p = Proxy();
    if (!p || isKinematic) return;
    // Velocities are cleared first, so the body does not resume its old motion when it is woken.
    p->rigid->setLinearVelocity(btVector3(0, 0, 0));
    p->rigid->setAngularVelocity(btVector3(0, 0, 0));
    p->rigid->setActivationState(ISLAND_SLEEPING);
}

bool Rigidbody::IsSleeping() const {
    const BodyProxy* p = Proxy();
    return p && !isKinematic && p->rigid->getActivationState() == ISLAND_SLEEPING;
}

} // namespace Engine
