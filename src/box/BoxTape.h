#pragma once

#include "box/BoxPart.h"
#include "box/PartProbe.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/tween/TweenHandle.h"

#include <vector>

namespace Zarel {

// A strip of tape laid across flaps: while it is on the box the flaps under it cannot
// fold. A tap peels it off when nothing lies on top of it.
//
// The tape glues, holds, is held and comes off. It keeps its authored look (the item
// group's materials leave it as it is) and peels as a straight strip.
class BoxTape : public BoxPart {
    ENGINE_TYPE(BoxTape)
public:
    static constexpr float PeelSpeed = 1.875f; // tape length peeled per second
    static constexpr float GlueLetGo = 0.75f;  // share of the peel after which it stops gluing
    static constexpr float FlyDistance = 11;
    static constexpr float FlySeconds = 0.6f;

    template <class V> void Reflect(V& v) {
        BoxPart::Reflect(v);
        v("wrongFeedback", wrongFeedback);
    }

    void SetMaterials(ItemGroupDefinition*) override {}
    void SetInteractable(bool interactable) override;
    bool CanFold() override { return !HasHoldingSides() && !HasGlueParts(); }
    void DoHoldMove(float) override {}
    void OnGettingCovered(BoxSideBase* coveredBy) override;
    bool TapWouldSucceed() override { return state == State::Standard && CanFold(); }
    bool IsMoving() const override { return peel.IsActive(); }

    std::vector<BoxPart*> GetHoldingParts();
    int GetNrOfHoldingSides() { return static_cast<int>(GetHoldingParts().size()); }
    bool HasHoldingSides() { return GetNrOfHoldingSides() > 0; }
    int GetNrOfGlueParts() { return static_cast<int>(GetGlueParts().size()); }
    // The tape binds nothing but `part`: a flap ignores such a tape.
    bool OnlyGlues(const BoxPart* part) const;
    void OnOtherPartFolded(BoxPart* part);
    const std::vector<BoxPart*>& GluedParts() const { return gluedParts; }

protected:
    void Awake() override;
    void Start() override;
    bool OnTap(const Engine::Vector3& tapPosition, Engine::Collider* tapCollider) override;

private:
    std::vector<BoxPart*> GetGlueParts();
    bool HasGlueParts() { return !GetGlueParts().empty(); }
    void FindGluedParts();
    void Peel();
    void LetGo();

    Engine::Ref<Engine::FeedbackPlayer> wrongFeedback;
    Engine::Ref<Engine::BoxCollider> collider;
    Engine::Ref<Engine::MeshCollider> touchCollider;
    OverlapHits overlapHits{};
    std::vector<BoxPart*> gluedParts;
    Engine::TweenHandle peel;
};

} // namespace Zarel
