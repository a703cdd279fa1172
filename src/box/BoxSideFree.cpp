/*
 * Runs a loose insert from scene start to its flight out of the box. A frame after Start it moves
 * from its flap to the box's root; a tap then either shows a refusal or marks the insert folded,
 * hands it to the level as a removed part and throws it with a rigidbody.
 */
#include "box/BoxSideFree.h"

#include "box/Box.h"
#include "flow/LevelLink.h"
#include "framework/Layers.h"
#include "framework/TransformExtensions.h"
#include "platform/audio/Audio.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/log/Log.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/reflect/Reflect.h"
#include "platform/tween/Tweens.h"

#include <cmath>

namespace Zarel {
ENGINE_REGISTER_COMPONENT(BoxSideFree)

namespace {
// Spherical interpolation between two unit directions.
Engine::Vector3 SlerpDirection(const Engine::Vector3& from, const Engine::Vector3& to, float t) {
    // Rounding can push the dot product of two unit vectors just past 1, where acos yields NaN.
    const float cosine = std::clamp(glm::dot(from, to), -1.0f, 1.0f);
    const float angle = std::acos(cosine);
    // For nearly equal directions sin(angle) goes to zero and the division below would blow up, so
    // a plain mix stands in.
    if (angle < 1e-4f) return glm::normalize(glm::mix(from, to, t));
    return (std::sin((1 - t) * angle) * from + std::sin(t * angle) * to) / std::sin(angle);
}
} // namespace

void BoxSideFree::Start() {
    StartRoutine(MoveUnderBoxCo());
}

// One frame late, so that the flap tree is complete before the insert leaves it.
Engine::Routine BoxSideFree::MoveUnderBoxCo() {
    co_await Engine::NextFrame();
    if (Box* box = GetComponentInParent<Box>())
        transform()->SetParent(box->transform(), true);
    else
        Engine::Log::Error("BoxSideFree " + gameObject()->Name() + ": no Box among its ancestors");
}

void BoxSideFree::SetMaterials(ItemGroupDefinition* group) {
    BoxSideBase::SetMaterials(group);
    for (Engine::MeshRenderer* r : GetComponentsInChildren<Engine::MeshRenderer>())
        if (r->Enabled() && r != Mesh()) BoxPart::SetMaterials(r, group);
}

void BoxSideFree::SetInteractable(bool interactable) {
    SetTouchInteractable(interactable, touchCollider);
}

bool BoxSideFree::OnTap(const Engine::Vector3& tapPosition, Engine::Collider*) {
    // Once folded, the insert ignores a tap without the refusal feedback, because TryFold is not
    // reached.
    return state == State::Standard && TryFold(tapPosition);
}

bool BoxSideFree::TryFold(const Engine::Vector3& tapPosition) {
    if (!CanFold()) {
        DoBoxFail(tapPosition, -SideForward());
        return false;
    }
    state = State::Folded;
    Engine::Audio::Play("Free");
    LevelLink* link = LevelLink::Current();
    if (!link || !link->SetAsRemovedPart(*this))
        Engine::Log::Error("BoxSideFree " + gameObject()->Name() +
                           ": no Level to hand the insert to");
    // The subtree leaves the BoxPartTouch and BoxSide layers, so rays and overlaps masked to those
    // no longer meet the flying insert.
    Base::TransformExtensions::SetLayerRecursive(*transform(), Base::Layers::BoxSideOff);
    Throw();
    return true;
}

// Out of the box and a little toward the insert's own up, spinning from a push off its
// centre; the air then slows it so that it leaves the view without flying away.
void BoxSideFree::Throw() {
    // If the two directions stand at right angles, 0.38 tilts the throw about 34 degrees from
    // straight out.
    const Engine::Vector3 direction = SlerpDirection(-SideForward(), transform()->Up(), ThrowLift);
    auto* body = gameObject()->AddComponent<Engine::Rigidbody>();
    body->ResetCenterOfMass();
    const Engine::Vector3 center = body->WorldCenterOfMass();
    // The push point lies four fifths of the way from the centre of mass to the origin; the offset
    // is what makes the insert spin.
    const Engine::Vector3 push = center + (transform()->Position() - center) * 0.8f;
    body->AddForceAtPosition(direction * ThrowSpeed, push, Engine::ForceMode::VelocityChange);
    // The tween may outlast the body, so both lambdas check this handle. InCubic keeps the drag
    // low at first: halfway through the 0.34 seconds it has gone an eighth of the way to 7.
    Engine::Ref<Engine::Rigidbody> held = body;
    Engine::Tweens::To<float>([held] { return held ? held->Drag() : 0.0f; },
                              [held](float drag) {
                                  if (held) held->SetDrag(drag);
                              },
                              ThrowDrag, DragSeconds)
        .SetEase(Engine::Ease::InCubic)
        .SetLink(body->Life());
}

} // namespace Zarel
