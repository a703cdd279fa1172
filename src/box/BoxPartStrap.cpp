/*
 * Runs a strap that stays shut while other parts lie on it. Each tap probes the volumes of the box
 * colliders for such parts; only a tap on the buckle with none found opens the strap, and other
 * taps play the failure feedback. Opening switches off the touch and box colliders, marks the part
 * folded and hands it to physics. The first collision after that starts a delayed shrink, so the
 * state must be Folded before the body can hit anything.
 */
#include "box/BoxPartStrap.h"

#include "box/MultiCollider.h"
#include "box/PartProbe.h"
#include "flow/LevelLink.h"
#include "framework/BoxColliderExtensions.h"
#include "framework/Layers.h"
#include "framework/PhysicsHelper.h"
#include "framework/TransformExtensions.h"
#include "platform/haptics/Haptics.h"
#include "platform/log/Log.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/random/Random.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/tween/Ease.h"
#include "presentation/AudioSfx.h"

#include <algorithm>

namespace Zarel {
ENGINE_REGISTER_COMPONENT(BoxPartStrap)

namespace {
// For unit vectors, a dot product above 0.98 allows about 11 degrees between the two facings.
constexpr float SameFacing = 0.98f;
constexpr float OuterSide = -0.01f;
} // namespace

void BoxPartStrap::Awake() {
    MarkAsGlue();
    body = GetComponent<Engine::Rigidbody>();
    if (!opening || !boxColliders || !touchColliders || !body)
        Engine::Log::Error("BoxPartStrap " + gameObject()->Name() +
                           ": a buckle, collider group or rigid body is not set");
    if (body) {
        // The body stays kinematic until SpringOff, so forces and gravity cannot move the strap
        // while it is on the box.
        body->SetIsKinematic(true);
        body->onCollisionEnter.AddListener(this, &BoxPartStrap::OnBodyCollision);
    }
}

void BoxPartStrap::OnDestroy() {
    StopAllRoutines();
    if (body) body->onCollisionEnter.RemoveListener(this, &BoxPartStrap::OnBodyCollision);
}

void BoxPartStrap::SetInteractable(bool interactable) {
    BoxPart::SetInteractable(interactable);
    if (interactable) CreateSelectable(true);
}

bool BoxPartStrap::IsTapTarget(const Engine::Collider& collider) const {
    return &collider == opening.Get();
}

// Parts lying on the strap: outside it, facing the same way, and not glue themselves.
std::vector<BoxPart*> BoxPartStrap::GetHoldingParts() {
    std::vector<BoxPart*> holding;
    if (!boxColliders) return holding;
    const auto mask = Base::LayerMaskExtensions::Mask(Base::Layers::BoxSide);
    for (Engine::BoxCollider* collider : boxColliders->Colliders()) {
        // After Fold these colliders' objects are inactive, so the list comes out empty and
        // CanFold turns true; this is why TapWouldSucceed tests the state as well.
        if (!collider->IsActiveAndEnabled()) continue;
        const int count = Base::PhysicsHelper::OverlapBoxNonAlloc(PartProbe::ProbeBox(*collider),
                                                                  overlapHits, mask);
        const Engine::Transform* frame = collider->transform();
        for (int i = 0; i < count; ++i) {
            Engine::Collider* hit = overlapHits[static_cast<std::size_t>(i)];
            BoxPart* part = PartProbe::OwnerOf(hit);
            if (!part || part == this || part->HasGlue()) continue;
            const Engine::Transform* hitFrame = hit->transform();
            // The offset is taken in the strap collider's local space, where outward is negative
            // z: a part at z = -0.02 holds the strap, one at z = 0 does not. The search through
            // the list keeps a part with several colliders from being counted twice.
            if (glm::dot(hitFrame->Forward(), frame->Forward()) > SameFacing &&
                frame->InverseTransformPoint(hitFrame->Position()).z < OuterSide &&
                std::find(holding.begin(), holding.end(), part) == holding.end())
                holding.push_back(part);
        }
    }
    return holding;
}

bool BoxPartStrap::OnTap(const Engine::Vector3& tapPosition, Engine::Collider* tapCollider) {
    if (tapCollider && tapCollider == opening.Get() && CanFold()) {
        Fold();
        return true;
    }
    // Reached for a covered buckle as well as for a tap elsewhere. Without a collider there is no
    // facing to use, so the normal falls back to +z.
    const Engine::Vector3 normal =
        tapCollider ? -tapCollider->transform()->Forward() : Engine::Vector3(0, 0, 1);
    DoBoxFail(tapPosition, normal);
    PlayWrongFeedback(wrongFeedback.Get());
    return false;
}

void BoxPartStrap::SetObjectsActive(const MultiCollider* colliders, bool active) {
    if (!colliders) return;
    for (Engine::BoxCollider* collider : colliders->Colliders())
        collider->gameObject()->SetActive(active);
}

void BoxPartStrap::Fold() {
    Engine::Haptics::Play(Engine::HapticPreset::LightImpact);
    if (strapOpenSfx) strapOpenSfx->Play();
    RaiseFoldStarted();
    SetObjectsActive(touchColliders.Get(), false);
    SetObjectsActive(boxColliders.Get(), false);
    if (opening) opening->gameObject()->SetActive(false);
    state = State::Folded;
    SetSelectableEnabled(false);
    if (LevelLink* link = LevelLink::Current()) link->SetAsRemovedPart(*this);
    // The layer changes before the shape wakes, so the strap's hierarchy has already left BoxSide,
    // the layer that GetHoldingParts probes.
    Base::TransformExtensions::SetLayerRecursive(*transform(), Base::Layers::BoxSideOff);
    if (shape) shape->SetActive(true);
    SpringOff();
}

// Off the box along its own down axis, tilted back about its right axis.
void BoxPartStrap::SpringOff() {
    if (!body) return;
    // A kinematic body ignores forces, so this must come before AddForce.
    body->SetIsKinematic(false);
    const float angle = Engine::Random::Range(MinSpringAngle, MaxSpringAngle);
    const Engine::Vector3 direction =
        Engine::AngleAxis(angle, transform()->Right()) * -transform()->Up();
    const float speed = Engine::Random::Range(MinSpringSpeed, MaxSpringSpeed);
    // VelocityChange leaves mass out, so the random speed is the velocity the strap gains,
    // whatever the body weighs.
    body->AddForce(direction * speed, Engine::ForceMode::VelocityChange);
}

void BoxPartStrap::OnBodyCollision(const Engine::Collision&) {
    // Contacts before opening are ignored, and the flag lets only the first later one start the
    // shrink, so bounces cannot start a second routine. What was hit is not checked.
    if (state != State::Folded || hasCollidedWithFloor) return;
    hasCollidedWithFloor = true;
    StartRoutine(ShrinkCo());
}

Engine::Routine BoxPartStrap::ShrinkCo() {
    co_await Engine::WaitSeconds(ShrinkDelay);
    const double start = Engine::Runtime::Current().GetTime().Now();
    const Engine::Vector3 from = transform()->LocalScale();
    while (transform()->LocalScale().x > ShrunkScale) {
        const double now = Engine::Runtime::Current().GetTime().Now();
        const float p = std::clamp(static_cast<float>((now - start) / ShrinkSeconds), 0.0f, 1.0f);
        // The factor applies to the scale saved at the start, not to the current one, so the frame
        // rate does not change the curve. Halfway, at 0.15 seconds, p is 0.5, the ease gives 0.25
        // and the factor is 1 - 0.99 * 0.25 = 0.7525; at p = 1 it is 0.01.
        const float factor = 1 + (ShrunkScale - 1) * Engine::EvaluateEase(Engine::Ease::InQuad, p);
        transform()->SetLocalScale(from * factor);
        if (p >= 1) break; // a strap scaled up by its holder ends above the threshold
        co_await Engine::NextFrame();
    }
}

} // namespace Zarel
