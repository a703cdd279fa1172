/*
 * Finds the parts around a collider with a box overlap on one layer and describes each hit in the
 * probed collider's own frame. Probe answers from the buffer when it can and otherwise runs the
 * query; Describe then turns a collider into a part, a depth and a facing.
 */
#include "box/PartProbe.h"

#include "box/BoxPart.h"
#include "framework/BoxColliderExtensions.h"
#include "framework/Layers.h"
#include "framework/PhysicsHelper.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"

namespace Zarel {

Base::Box PartProbe::ProbeBox(const Engine::BoxCollider& collider) {
    Base::Box box = Base::BoxColliderExtensions::GetWorldBox(collider);
    // For a half depth of 0.10 the box grows to 0.12 and moves back by 0.05, so it covers -0.17 to
    // 0.07 along the facing instead of -0.10 to 0.10.
    box.center -= Offset * collider.transform()->Forward();
    box.halfExtents.z *= DepthScale;
    return box;
}

int PartProbe::Probe(const Engine::BoxCollider& collider, ProbeHits& hits) {
    const Engine::QueryState now = Engine::Physics::CurrentQueryState(Mask());
    // Both keys must match: a buffer filled for another collider, or in another physics state, is
    // filled again.
    if (hits.probed == &collider && hits.state == now) return hits.count;
    hits.count = Overlap(ProbeBox(collider), hits.colliders);
    hits.probed = &collider;
    hits.state = now;
    return hits.count;
}

int PartProbe::Overlap(const Base::Box& box, OverlapHits& hits) {
    return Base::PhysicsHelper::OverlapBoxNonAlloc(box, hits, Mask());
}

Engine::LayerMask PartProbe::Mask() {
    return Base::LayerMaskExtensions::Mask(Base::Layers::BoxSide);
}

BoxPart* PartProbe::OwnerOf(const Engine::Collider* collider) {
    return collider ? collider->gameObject()->GetComponentInParent<BoxPart>() : nullptr;
}

bool PartProbe::Describe(const Engine::BoxCollider& probed, const BoxPart* self,
                         Engine::Collider* hitCollider, ProbeHit& out) {
    BoxPart* part = OwnerOf(hitCollider);
    if (!part || part == self) return false;
    const Engine::Transform* probedFrame = probed.transform();
    const Engine::Transform* hitFrame = hitCollider->transform();
    out.part = part;
    out.collider = hitCollider;
    out.z = probedFrame->InverseTransformPoint(hitFrame->Position()).z;
    out.d = glm::dot(hitFrame->Forward(), probedFrame->Forward());
    return true;
}

} // namespace Zarel
