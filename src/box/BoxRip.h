#pragma once

#include "box/BoxPart.h"
#include "box/PartProbe.h"
#include "framework/Values.h"
#include "platform/deform/BendModifier.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/routine/Routine.h"
#include "platform/tween/TweenHandle.h"

#include <vector>

namespace Zarel {

// A perforated tear strip across the box: a glue part like tape. A strip is one or more
// segments (nested BoxRips under one root); only the root takes taps, and a tap tears
// every segment in one motion, the strip bending off from its far end to its root while
// the camera zooms on it. Nothing may lie on any segment for the tear.
//
// Each segment spans one unit of the root's -y from its own origin (the root's scale
// makes the strip's size), so the bend's gizmo runs from beyond the far end, -n, to
// just past the root's origin.
class BoxRip : public BoxPart {
    ENGINE_TYPE(BoxRip)
public:
    static constexpr float RipAngle = 88;
    static constexpr float SecondsPerSegment = 0.22f;
    static constexpr float StartSeconds = 0.1f;
    static constexpr float ZoomInSeconds = 0.1f;
    static constexpr float FlyDistance = 11;
    static constexpr float FlySeconds = 0.6f;

    template <class V> void Reflect(V& v) {
        BoxPart::Reflect(v);
        v("bendDirection", bendDirection);
        v("wrongFeedback", wrongFeedback);
        v("ripTarget", ripTarget);
        v("ripZoomIn", ripZoomIn);
        v("ripZoomOut", ripZoomOut);
    }

    // Every renderer of the strip wears the room group's variant of its material.
    void SetMaterials(ItemGroupDefinition* group) override;
    void SetInteractable(bool interactable) override;
    bool CanFold() override { return !HasHoldingSides(); }
    void DoHoldMove(float) override {}
    void OnGettingCovered(BoxSideBase*) override {}
    bool TapWouldSucceed() override { return isRoot && state == State::Standard && CanFold(); }
    // From the tap until the strip leaves the box for the removed parts.
    bool IsMoving() const override { return tearing; }

    int GetNrOfHoldingSides() { return static_cast<int>(GetHoldingParts().size()); }
    bool HasHoldingSides() { return GetNrOfHoldingSides() > 0; }
    void PlayWrong() { PlayWrongFeedback(wrongFeedback.Get()); }

    bool IsRoot() const { return isRoot; }
    // The segments, this one included, from the far end (lowest local y) to the root.
    const std::vector<Engine::Ref<BoxRip>>& RipChildren() const { return ripChildren; }
    // Whether the segment still glues (its collider is on).
    bool Glues() const { return collider && collider->Enabled(); }
    Engine::BendModifier* Bend() const { return bend.Get(); }
    Engine::SequenceHandle TearSequence() const { return tear; }
    float BendDirection() const { return bendDirection; }

protected:
    void Awake() override;
    bool OnTap(const Engine::Vector3& tapPosition, Engine::Collider* tapCollider) override;

private:
    std::vector<BoxPart*> GetHoldingParts();
    void CollectSegments();
    Engine::Routine RipCo();
    void WriteRipTarget();
    void OnTearUpdate();
    Engine::Vector3 FlyDirection() const;

    float bendDirection = -90;
    Engine::Ref<Engine::FeedbackPlayer> wrongFeedback;
    Engine::Ref<Engine::BoxCollider> collider;
    Engine::Ref<Base::PositionAndRotationValue> ripTarget;
    Engine::Ref<Base::FloatValue> ripZoomIn;
    Engine::Ref<Base::FloatValue> ripZoomOut;
    ProbeHits probeHits;
    std::vector<Engine::Ref<BoxRip>> ripChildren;
    Engine::Ref<Engine::BendModifier> bend;
    Engine::SequenceHandle tear;
    bool isRoot = true;
    bool tearing = false;
    int tearUpdates = 0;
    int ripSounds = 0;
};

} // namespace Zarel
