/*
 * Keeps a peanut still until Activate hands it to the physics. Awake freezes the body, Start
 * switches the object off if its capsule already touches something on the Item or BoxSide layer,
 * and the kinematic flag doubles as the record of whether it falls.
 */
#include "box/Peanut.h"

#include "framework/Layers.h"
#include "platform/log/Log.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(Peanut)

void Peanut::Awake() {
    collider = GetComponent<Engine::CapsuleCollider>();
    body = GetComponent<Engine::Rigidbody>();
    if (!collider || !body)
        Engine::Log::Error("Peanut " + gameObject()->Name() +
                           ": needs a capsule collider and a rigid body");
    // A kinematic body ignores gravity, so the peanut cannot drop before Activate.
    if (body) body->SetIsKinematic(true);
}

void Peanut::Start() {
    if (OverlapsContentOrCardboard()) gameObject()->SetActive(false);
}

// The capsule's end centres lie along its local z, half its height less its radius
// from its centre.
bool Peanut::OverlapsContentOrCardboard() const {
    if (!collider) return false;
    // A height of 1.0 and a radius of 0.2 give 0.3: each end sphere then reaches 0.5 from the
    // centre, the capsule's tip.
    const float reach = collider->Height() * 0.5f - collider->Radius();
    const Engine::Vector3 axis(0, 0, reach);
    const Engine::Vector3 end0 = transform()->TransformPoint(collider->Center() + axis);
    const Engine::Vector3 end1 = transform()->TransformPoint(collider->Center() - axis);
    const Engine::LayerMask mask =
        Base::LayerMaskHelper::GetMask({Base::Layers::Item, Base::Layers::BoxSide});
    return Engine::Physics::CheckCapsule(end0, end1, collider->Radius(), mask);
}

void Peanut::Activate() {
    if (!body) return;
    body->SetIsKinematic(false);
    body->WakeUp();
}

bool Peanut::IsFalling() const {
    return body && !body->IsKinematic();
}

} // namespace Zarel
