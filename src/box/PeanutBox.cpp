/*
 * Waits one frame, casts the box volume out in six directions to learn which flaps lie directly
 * around it, and releases the peanuts when one of them folds. A fold event reaches
 * OnBoxPartFolded, which checks the flap against adjacentSides and calls Activate. Until the
 * search has filled that list, a fold event has no effect.
 */
#include "box/PeanutBox.h"

#include "box/BoxPartEvent.h"
#include "box/BoxSide.h"
#include "box/Peanut.h"
#include "framework/BoxColliderExtensions.h"
#include "framework/Layers.h"
#include "framework/PhysicsHelper.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <array>

namespace Zarel {
ENGINE_REGISTER_COMPONENT(PeanutBox)

namespace {

// Takes lists of raw pointers and of refs alike, and lists of BoxPart as well as BoxSide.
template <class T> bool Contains(const std::vector<T>& list, const BoxSide* side) {
    return std::any_of(list.begin(), list.end(),
                       [side](const auto& entry) { return entry == side; });
}

} // namespace

void PeanutBox::OnEnable() {
    if (onFoldStarted)
        onFoldStarted->AddListener(
            Engine::Delegate<Engine::Ref<BoxPart>>::Bind(this, &PeanutBox::OnBoxPartFolded));
}

void PeanutBox::OnDisable() {
    // The delegate must name the same object and method as in OnEnable, so that it matches the one
    // added there.
    if (onFoldStarted)
        onFoldStarted->RemoveListener(
            Engine::Delegate<Engine::Ref<BoxPart>>::Bind(this, &PeanutBox::OnBoxPartFolded));
}

void PeanutBox::Start() {
    StartRoutine(FirstFramesCo());
}

// The flaps take their places in their own first frame; the search waits for them.
Engine::Routine PeanutBox::FirstFramesCo() {
    co_await Engine::NextFrame();
    // With no peanuts inside, the search is skipped and adjacentSides stays empty.
    if (!GetComponentInChildren<Peanut>()) co_return;
    if (!collider) {
        Engine::Log::Error("PeanutBox " + gameObject()->Name() +
                           ": no collider to find its flaps with");
        co_return;
    }
    FindAdjacentSides();
}

// Up, right, forward, then their opposites: in each direction the flaps the volume
// meets within reach, less those that lie on another found flap (held ones stay
// innermost).
void PeanutBox::FindAdjacentSides() {
    const Base::Box volume = Base::BoxColliderExtensions::GetWorldBox(*collider);
    const Engine::Transform* t = transform();
    const std::array<Engine::Vector3, 6> directions{t->Up(),  t->Right(),  t->Forward(),
                                                    -t->Up(), -t->Right(), -t->Forward()};
    std::array<Engine::RaycastHit, MaxHitsPerDirection> hits{};
    const Engine::LayerMask mask = Base::LayerMaskExtensions::Mask(Base::Layers::BoxSide);
    for (const Engine::Vector3& direction : directions) {
        const int count =
            Base::PhysicsHelper::BoxCastNonAlloc(volume, direction, hits, ReachToFlaps, mask);
        std::vector<BoxSide*> found;
        for (int i = 0; i < count; ++i)
            if (BoxSide* side = hits[static_cast<std::size_t>(i)]
                                    .transform()
                                    ->gameObject()
                                    ->GetComponentInParent<BoxSide>())
                found.push_back(side);
        std::vector<BoxPart*> covering;
        // If flap B holds flap A and both are hit, B goes into covering and A alone is kept.
        // Holders that are not flaps are passed over, as they cannot be in found.
        for (BoxSide* side : found)
            for (BoxPart* holder : side->GetHoldingParts())
                if (dynamic_cast<BoxSide*>(holder)) covering.push_back(holder);
        // IsAdjacent also keeps out a flap that was hit through several colliders or met in two
        // directions.
        for (BoxSide* side : found)
            if (!Contains(covering, side) && !IsAdjacent(side)) adjacentSides.emplace_back(side);
    }
}

bool PeanutBox::IsAdjacent(const BoxSide* side) const {
    return Contains(adjacentSides, side);
}

void PeanutBox::OnBoxPartFolded(Engine::Ref<BoxPart> part) {
    if (const auto* side = dynamic_cast<const BoxSide*>(part.Get()); side && IsAdjacent(side))
        Activate();
}

void PeanutBox::Activate() {
    // Other adjacent flaps may fold later; the flag turns those calls into nothing.
    if (activated) return;
    activated = true;
    for (Peanut* peanut : GetComponentsInChildren<Peanut>())
        peanut->Activate();
}

} // namespace Zarel
