#include "box/BoxSide.h"

#include "box/Box.h"
#include "box/NotIfFoldedSideBehaviour.h"
#include "data/Variables.h"
#include "framework/AnimationCurveExtensions.h"
#include "framework/BoxColliderExtensions.h"
#include "framework/MiscMath.h"
#include "framework/PhysicsHelper.h"
#include "platform/audio/Audio.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/haptics/Haptics.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/reflect/Reflect.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "presentation/ParticleFx.h"

#include <utility>
#include <vector>

namespace Zarel {
ENGINE_REGISTER_COMPONENT(BoxSide)

namespace {
constexpr float SameFacing = 0.98f;
constexpr float BottomFoldSeconds = 0.4f;
constexpr float BottomHapticSeconds = 0.3f;
constexpr float TuckSeconds = 0.1f;

// Where an automatic fold that cannot happen "taps" its parent: the collider's local
// centre. The shake reads a tap position only for a face looking up, to pick its axis.
Engine::Vector3 ColliderLocalCenter(const BoxSideBase& side) {
    return side.Collider() ? side.Collider()->Center() : Engine::Vector3(0);
}
} // namespace

void BoxSide::Start() {
    if (!rotateAxis)
        Engine::Log::Error("BoxSide " + gameObject()->Name() +
                           ": no rotateAxis; the flap cannot turn");
    StartRoutine(FirstFramesCo());
}

Engine::Routine BoxSide::FirstFramesCo() {
    if (rotateAxis) localRotationStart = rotateAxis->LocalRotation();
    if (BoxSideBase* p = Parent()) p->AddChild(this);
    co_await Engine::NextFrame();
}

void BoxSide::SetMaterials(ItemGroupDefinition* group) {
    BoxSideBase::SetMaterials(group);
    BoxPart::SetMaterials(joint.Get(), group);
    if (!Mesh()) return;
    for (Engine::Transform* child : Mesh()->transform()->Children())
        if (auto* r = child->gameObject()->GetComponent<Engine::MeshRenderer>())
            BoxPart::SetMaterials(r, group);
}

void BoxSide::SetInteractable(bool interactable) {
    SetTouchInteractable(interactable, touchCollider);
}

bool BoxSide::OnTap(const Engine::Vector3& tapPosition, Engine::Collider*) {
    if (state == State::Folded) return false;
    return FindSideToFoldOnPlane()->TryFold(tapPosition);
}

bool BoxSide::TapWouldSucceed() {
    if (state == State::Folded) return false;
    bool canFold = false;
    BoxSide* side = FindSideToFoldOnPlane(canFold);
    return canFold && side->FoldsWhenTapped();
}

// A flap that can fold is where the coplanar search stops, so what is left to ask is
// what TapWouldSucceed asks of the side it finds.
bool BoxSide::TapWouldFoldItself() {
    return CanFold() && FoldsWhenTapped();
}

bool BoxSide::FoldsWhenTapped() {
    const auto* notIfFolded = GetComponent<NotIfFoldedSideBehaviour>();
    return !(notIfFolded && notIfFolded->WillExecute()) && MayFoldNow();
}

// A tap on a face folds the outermost foldable flap of that face: from the tapped flap
// the search moves out through coplanar children that keep it from folding.
BoxSide* BoxSide::FindSideToFoldOnPlane(bool& canFold) {
    canFold = true;
    // Breadth first: a list read from the front, without the allocations of a deque.
    std::vector<BoxSide*> queue{this};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        BoxSide* side = queue[next];
        if (side->CanFold()) return side;
        if (!side->HasActiveChildren() || side->IsHeldOrGlued()) continue;
        const Engine::Vector3 facing = side->SideForward();
        const bool tappedHasTiltedChild =
            std::any_of(GetChildren().begin(), GetChildren().end(), [&](const auto& c) {
                return c && c->FoldState() == State::Standard &&
                       glm::dot(c->SideForward(), facing) < SameFacing;
            });
        if (tappedHasTiltedChild) continue;
        for (const Engine::Ref<BoxSide>& child : side->GetChildren())
            if (child && glm::dot(child->SideForward(), facing) > SameFacing)
                queue.push_back(child.Get());
    }
    canFold = false;
    return this;
}

bool BoxSide::TryFold(const Engine::Vector3& tapPosition) {
    if (!CanFold()) {
        NonFold(tapPosition, false);
        BlinkWrongOnSurface();
        return false;
    }
    if (auto* notIfFolded = GetComponent<NotIfFoldedSideBehaviour>();
        notIfFolded && notIfFolded->WillExecute()) {
        notIfFolded->Execute();
        return false;
    }
    if (MayFoldNow()) {
        Fold(1);
        return true;
    }
    FoldFail();
    return false;
}

// With onlyValidFolds, a flap may not fold while its parent is still held down by a
// part this flap does not ignore; a flap on the bottom always may.
bool BoxSide::MayFoldNow() {
    BoxSideBase* p = Parent();
    return !p || p->IsBottom() || !Gameplay().onlyValidFolds ||
           p->GetNrOfNotIgnoredHoldingSides(this) < 1;
}

void BoxSide::Fold(float timeScale) {
    state = State::Folded;
    if (touchCollider) touchCollider->SetEnabled(false);
    Engine::Haptics::Play(Engine::HapticPreset::LightImpact);
    // The fold owns the hinge from now on: a wiggle still running would fight it.
    currentFailTween.Kill();
    if (rotateAxis) {
        if (ConnectsToBottom())
            FoldToBottom(timeScale);
        else
            FoldOut(timeScale);
    }
    TuckChildren(timeScale);
    RaiseFoldStarted();
    PuffDust();
}

// Dust shakes out of the cardboard along the hinge as the flap swings. The flap's
// frame sits on its hinge line with x along it.
void BoxSide::PuffDust() {
    const Box* box = OwningBox();
    ParticleFx::SpawnInWorld(ParticleFx::FoldDust(), box ? box->transform()->Parent() : nullptr,
                             transform()->Position(), transform()->Rotation());
}

void BoxSide::FoldToBottom(float timeScale) {
    foldTween = Engine::Tweens::LocalRotate(rotateAxis.Get(), Engine::Vector3(0),
                                            BottomFoldSeconds / timeScale)
                    .SetEase(Engine::Ease::OutBounce);
    StartRoutine(MediumHapticCo(BottomHapticSeconds / timeScale));
    Engine::Audio::Play("FoldToBottom");
}

Engine::Routine BoxSide::MediumHapticCo(float delay) {
    co_await Engine::WaitUnscaled(delay);
    Engine::Haptics::Play(Engine::HapticPreset::MediumImpact);
}

void BoxSide::FoldOut(float timeScale) {
    Engine::Audio::Play("Fold");
    const bool foldParent = CanAutoFoldParent();
    const Engine::AnimationCurve& curve = foldParent ? Vars().autoFoldEase : Vars().foldEase;
    foldTween = TweenHingeAngle(OpenAngle, curve, timeScale).OnComplete([this, foldParent] {
        OnFoldComplete(foldParent);
    });
    AnnounceCover();
}

// Where the flap will lie once folded flat over its hinge, and one thickness beyond:
// whatever lies there is buried by this flap.
void BoxSide::AnnounceCover() {
    if (!Collider()) return;
    const Base::Box worldBox = Base::BoxColliderExtensions::GetWorldBox(*Collider());
    const Engine::Vector3 hinge = rotateAxis->Position();
    const Engine::Quaternion flat = Engine::AngleAxis(-180 - HingeAngle(), rotateAxis->Right());
    const Engine::Vector3 center = flat * (worldBox.center - hinge) + hinge -
                                   2 * worldBox.halfExtents.z * transform()->Forward();
    const Base::Box probe(center, worldBox.halfExtents, transform()->Rotation());
    PartProbe::ForEachPartIn(probe, this, coverHits,
                             [this](BoxPart* covered) { covered->OnGettingCovered(this); });
}

void BoxSide::TuckChildren(float timeScale) {
    for (const Engine::Ref<BoxSide>& child : GetChildren())
        if (child) child->TuckAndHide(TuckSeconds / timeScale);
}

void BoxSide::TuckAndHide(float duration) {
    if (!rotateAxis) return;
    Engine::Tweens::LocalRotate(rotateAxis.Get(), Engine::Vector3(TuckAngle, 0, 0), duration)
        .SetLink(Life())
        .OnComplete([this] { Hide(); });
}

bool BoxSide::CanAutoFoldParent() {
    bool flag = false;
    const Engine::Vector3 facing = SideForward();
    if (glm::dot(facing, Engine::Up) < 0.9f) {
        for (BoxSideBase* p = Parent();
             p && !p->IsBottom() && glm::dot(p->SideForward(), facing) > 0.3f; p = p->Parent())
            flag = flag || p->ConnectsToBottom();
    }
    BoxSideBase* p = Parent();
    if (p && p->ConnectsToBottom() && p->CanFold())
        return flag || p->ChildDirection(this) == Base::Direction::Up;
    return flag;
}

void BoxSide::OnFoldComplete(bool foldParent) {
    BoxSide* p = ParentSide();
    if (!foldParent || !p || p->IsFolded()) return;
    if (p->HasActiveChildren() || p->IsHeldOrGlued()) {
        p->NonFold(ColliderLocalCenter(*p), false);
        return;
    }
    BoxSideBase* grandParent = p->Parent();
    if (Gameplay().onlyValidFolds && grandParent && !grandParent->IsBottom() &&
        grandParent->HasNotIgnoredHoldingSides(p)) {
        p->FoldFail();
        return;
    }
    p->Fold(1);
}

void BoxSide::FoldFail() {
    if (currentFailTween.IsActive()) return;
    Engine::Audio::Play("FoldFailFlip");
    Engine::Haptics::Play(Variables::HapticFail);
    currentFailTween = TweenHingeAngle(FailAngle, Vars().foldFailedEase, 1).OnComplete([this] {
        OnFoldFailedCompleted();
    });
}

void BoxSide::NonFold(const Engine::Vector3& tapPosition, bool) {
    if (HasGluedChild()) {
        DoBoxFail(tapPosition, -SideForward());
        return;
    }
    for (BoxPart* holder : GetHoldingParts())
        holder->DoHoldMove(1);
    DoHoldMove(0.5f);
    Engine::Audio::Play("FoldFailHold");
    Engine::Haptics::Play(Variables::HapticFail);
}

void BoxSide::BlinkWrongOnSurface() {
    for (BoxSideBase* side : GetSidesOnSurface())
        side->PlayWrongTapFeedback();
}

// The wiggle of a held-down flap: it lifts a little against what holds it, and the
// children on its free edge bend back so that the wiggle reads as cardboard.
void BoxSide::DoHoldMove(float power) {
    // A folding flap's hinge belongs to its fold.
    if (currentFailTween.IsActive() || state == State::Folded || !rotateAxis) return;
    const Engine::Quaternion start = rotateAxis->LocalRotation();
    std::vector<std::pair<Engine::Ref<Engine::Transform>, Engine::Quaternion>> upChildren;
    for (const Engine::Ref<BoxSide>& child : GetChildren())
        if (child && child->rotateAxis && ChildDirection(child.Get()) == Base::Direction::Up)
            upChildren.emplace_back(child->rotateAxis, child->rotateAxis->LocalRotation());
    const Engine::AnimationCurve* curve = &Vars().holdEase;
    const float duration = Base::AnimationCurveExtensions::GetMaxTime(*curve);
    Engine::Ref<Engine::Transform> axis = rotateAxis;
    currentFailTween =
        Engine::Tweens::Value(
            0.0f, duration, duration,
            [=](float t) {
                const float bend = curve->Evaluate(t) * power;
                if (axis) axis->SetLocalRotation(start * Engine::QuatFromEuler({-bend, 0, 0}));
                for (const auto& [childAxis, childStart] : upChildren)
                    if (childAxis)
                        childAxis->SetLocalRotation(childStart *
                                                    Engine::QuatFromEuler({bend, 0, 0}));
            })
            .SetEase(Engine::Ease::Linear)
            .SetLink(Life());
}

void BoxSide::OnGettingCovered(BoxSideBase*) {
    if (state == State::Folded && rotateAxis && rotateAxis->gameObject()->ActiveSelf())
        TuckAndHide(TuckSeconds);
}

void BoxSide::Hide() {
    if (rotateAxis) rotateAxis->gameObject()->SetActive(false);
}

Engine::TweenHandle BoxSide::TweenHingeAngle(float endAngle, const Engine::AnimationCurve& curve,
                                             float timeScale) {
    const float startAngle = HingeAngle();
    const float duration = Base::AnimationCurveExtensions::GetMaxTime(curve);
    const Engine::AnimationCurve* progress = &curve;
    Engine::Ref<Engine::Transform> axis = rotateAxis;
    return Engine::Tweens::Value(0.0f, duration, duration / timeScale,
                                 [=](float t) {
                                     const float angle = startAngle + (endAngle - startAngle) *
                                                                          progress->Evaluate(t);
                                     if (axis) axis->SetLocalEulerAngles({angle, 0, 0});
                                 })
        .SetEase(Engine::Ease::Linear)
        .SetLink(Life());
}

float BoxSide::HingeAngle() const {
    return rotateAxis ? Base::MiscMath::GetShortAngle(rotateAxis->LocalEulerAngles().x) : 0;
}

BoxSide* BoxSide::ParentSide() const {
    return dynamic_cast<BoxSide*>(Parent());
}

} // namespace Zarel
