#pragma once

#include "box/BoxSideBase.h"
#include "platform/curve/AnimationCurve.h"
#include "platform/routine/Routine.h"
#include "platform/tween/TweenHandle.h"

namespace Zarel {

// An ordinary cardboard flap on a hinge. Hinge rotation zero is the open pose; the
// flap stands at its authored closed angle and folds outward to -163 degrees (a wall
// hinged to the bottom falls flat to 0 instead). A tap folds it, or shows why it
// cannot: the flaps lying on it wiggle, glue shakes the whole box, or the fold starts
// and flips back. A finished fold may fold its parent in turn.
class BoxSide : public BoxSideBase {
    ENGINE_TYPE(BoxSide)
public:
    static constexpr float OpenAngle = -163;
    static constexpr float FailAngle = -135;
    static constexpr float TuckAngle = 180;

    template <class V> void Reflect(V& v) {
        BoxSideBase::Reflect(v);
        v("joint", joint);
        v("rotateAxis", rotateAxis);
    }

    void SetMaterials(ItemGroupDefinition* group) override;
    void SetInteractable(bool interactable) override;
    void DoHoldMove(float power) override;
    void OnGettingCovered(BoxSideBase* coveredBy) override;
    bool TapWouldSucceed() override;
    bool TapWouldFoldItself() override;
    bool IsMoving() const override { return foldTween.IsActive() || currentFailTween.IsActive(); }

    bool TryFold(const Engine::Vector3& tapPosition);
    void OnSomeFoldOutStarted(BoxSide*) {}

    Engine::Transform* RotateAxis() const { return rotateAxis.Get(); }
    Engine::MeshCollider* TouchCollider() const { return touchCollider.Get(); }
    Engine::Quaternion LocalRotationStart() const { return localRotationStart; }

protected:
    void Start() override;
    bool OnTap(const Engine::Vector3& tapPosition, Engine::Collider* tapCollider) override;

private:
    Engine::Routine FirstFramesCo();
    Engine::Routine MediumHapticCo(float delay);
    // The side a tap on this one folds, and in `canFold` whether it can fold now (this
    // side itself, unable to, when the search finds none).
    BoxSide* FindSideToFoldOnPlane(bool& canFold);
    BoxSide* FindSideToFoldOnPlane() {
        bool canFold = false;
        return FindSideToFoldOnPlane(canFold);
    }
    bool MayFoldNow();
    // For a side that can fold: whether a tap folds it rather than its not-if-folded
    // rule acting or its parent's holders forbidding it.
    bool FoldsWhenTapped();
    void Fold(float timeScale);
    void PuffDust();
    void FoldToBottom(float timeScale);
    void FoldOut(float timeScale);
    void AnnounceCover();
    void TuckChildren(float timeScale);
    void FoldFail();
    void NonFold(const Engine::Vector3& tapPosition, bool autoFold);
    void OnFoldComplete(bool foldParent);
    bool CanAutoFoldParent();
    void BlinkWrongOnSurface();
    void Hide();
    void OnFoldFailedCompleted() {}
    // Turns the hinge from its current angle toward `endAngle` as `curve` says, over the
    // curve's duration divided by `timeScale`.
    Engine::TweenHandle TweenHingeAngle(float endAngle, const Engine::AnimationCurve& curve,
                                        float timeScale);
    void TuckAndHide(float duration);
    float HingeAngle() const;
    BoxSide* ParentSide() const;

    Engine::Ref<Engine::MeshRenderer> joint;
    Engine::Ref<Engine::Transform> rotateAxis;

    Engine::Quaternion localRotationStart{1, 0, 0, 0};
    Engine::TweenHandle currentFailTween;
    Engine::TweenHandle foldTween;
    Engine::Ref<Engine::MeshCollider> touchCollider;
    OverlapHits coverHits{};
};

} // namespace Zarel
