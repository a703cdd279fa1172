#pragma once

#include "box/BoxPart.h"
#include "box/PartProbe.h"
#include "platform/deform/BendModifier.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/routine/Routine.h"
#include "platform/tween/TweenHandle.h"

#include <vector>

namespace Zarel {

// A strip of tape laid across flaps: while it is on the box the flaps under it cannot
// fold. A tap peels it off when nothing lies on top of it: the strip bends up from its
// far end to the end at its origin, lets go of the flaps three quarters of the way,
// and flies away from the box.
//
// The tape's origin lies on one end of the strip, which runs along the tape's -y, so
// that the bend's gizmo travels from the other end, -length, to just past the origin.
class BoxTape : public BoxPart {
    ENGINE_TYPE(BoxTape)
public:
    static constexpr float RipAngle = 88;
    static constexpr float PeelSpeed = 1.875f; // tape length peeled per second
    static constexpr float GlueLetGo = 0.75f;  // share of the peel after which it stops gluing
    static constexpr float AngleSeconds = 0.2f;
    static constexpr float FlyDistance = 11;
    static constexpr float FlySeconds = 0.6f;
    static constexpr const char* BasicMaterial = "box_tape_basic";

    template <class V> void Reflect(V& v) {
        BoxPart::Reflect(v);
        v("wrongFeedback", wrongFeedback);
    }

    // The room group's tape replaces the basic tape material; any other look stays.
    void SetMaterials(ItemGroupDefinition* group) override;
    void SetInteractable(bool interactable) override;
    bool CanFold() override { return !HasHoldingSides() && !HasGlueParts(); }
    void DoHoldMove(float) override {}
    void OnGettingCovered(BoxSideBase* coveredBy) override;
    bool TapWouldSucceed() override { return state == State::Standard && CanFold(); }
    // From the tap until the tape leaves the box for the removed parts.
    bool IsMoving() const override { return peeling; }

    std::vector<BoxPart*> GetHoldingParts();
    int GetNrOfHoldingSides() { return static_cast<int>(GetHoldingParts().size()); }
    bool HasHoldingSides() { return GetNrOfHoldingSides() > 0; }
    int GetNrOfGlueParts() { return static_cast<int>(GetGlueParts().size()); }
    // The tape binds nothing but `part`: a flap ignores such a tape.
    bool OnlyGlues(const BoxPart* part) const;
    // The only flap the tape glues folded: the tape rides along and glues no more.
    void OnOtherPartFolded(BoxPart* part);
    const std::vector<BoxPart*>& GluedParts() const { return gluedParts; }
    // Whether the tape still glues and holds (its glue collider is on).
    bool Glues() const;
    // The bend of the peel, once it started; null before.
    Engine::BendModifier* Bend() const { return bend.Get(); }
    Engine::SequenceHandle PeelSequence() const { return peel; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    bool OnTap(const Engine::Vector3& tapPosition, Engine::Collider* tapCollider) override;
    Engine::MeshRenderer* FirstRenderer() const;

private:
    std::vector<BoxPart*> GetGlueParts();
    bool HasGlueParts() { return !GetGlueParts().empty(); }
    void FindGluedParts();
    void OnFoldStarted(Engine::Ref<BoxPart> part);
    Engine::Routine RipCo();
    void OnPeelUpdate();
    void LetGo();
    float Length() const;

    Engine::Ref<Engine::FeedbackPlayer> wrongFeedback;
    Engine::Ref<Engine::BoxCollider> collider;
    Engine::Ref<Engine::MeshCollider> touchCollider;
    OverlapHits overlapHits{};
    ProbeHits probeHits;
    std::vector<BoxPart*> gluedParts;
    Engine::Ref<Engine::BendModifier> bend;
    Engine::SequenceHandle peel;
    bool peeling = false;
    int peelUpdates = 0;
    int tapeSounds = 0;
};

} // namespace Zarel
