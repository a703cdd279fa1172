#pragma once

#include "box/BoxPart.h"
#include "box/PartProbe.h"
#include "framework/Direction.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "platform/graphics/Bounds.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/scene/Ref.h"

#include <string>
#include <vector>

namespace Zarel {

class BoxSide;
class Variables;
struct BoxSideVars;
struct GameplayVars;

// The cardboard pieces that fold: flaps, loose inserts and the bottom. Keeps the flap
// tree (each flap hinged to a parent, with its child flaps) and answers the questions
// every fold rule rests on: what holds a flap down, what glues it, whether it may fold,
// and which flaps lie in one plane with it.
//
// A flap's facing (the forward axis of its collider's transform) points into the box.
// A part lies on top of a flap, and holds it, when its collider's origin sits on the
// outer side (local z below -0.01) and it faces the same way.
class BoxSideBase : public BoxPart {
public:
    template <class V> void Reflect(V& v) {
        BoxPart::Reflect(v);
        v("mesh", mesh);
        v("wrongFeedback", wrongFeedback);
        v("id", id);
    }

    void SetMaterials(ItemGroupDefinition* group) override;
    bool CanFold() override;

    Engine::Bounds WorldBounds() const;
    Engine::Bounds LocalBounds() const { return meshBounds; }
    BoxSideBase* Parent() const { return parent.Get(); }
    bool IsFolded() const { return state == State::Folded; }
    const std::string& Id() const { return id; }
    Engine::MeshRenderer* Mesh() const { return mesh.Get(); }
    Engine::BoxCollider* Collider() const { return collider.Get(); }

    void AddChild(BoxSide* child);
    void RemoveChild(BoxSide* child);
    const std::vector<Engine::Ref<BoxSide>>& GetChildren() const { return children; }

    bool IsBottom() const { return !parent; }
    bool ConnectsToBottom() const { return parent && parent->IsBottom(); }
    Engine::Vector3 SideForward() const;
    bool HasActiveChildren() const;

    std::vector<BoxPart*> GetHoldingParts();
    int GetNrOfHoldingSides() { return static_cast<int>(GetHoldingParts().size()); }
    bool HasHoldingSides() { return GetNrOfHoldingSides() > 0; }
    std::vector<BoxPart*> GetGlueParts();
    int GetNrOfGlueParts() { return static_cast<int>(GetGlueParts().size()); }
    bool HasGlueParts() { return !GetGlueParts().empty(); }
    // HasHoldingSides() || HasGlueParts(), from one probe.
    bool IsHeldOrGlued();
    int GetNrOfNotIgnoredHoldingSides(const BoxPart* ignoringPart);
    bool HasNotIgnoredHoldingSides(const BoxPart* ignoringPart) {
        return GetNrOfNotIgnoredHoldingSides(ignoringPart) > 0;
    }

    bool HasGluedChild();
    bool CanFoldIfChildrenFolded(const std::vector<BoxSideBase*>& aboutToFold);
    bool IsInParentChainOfOther(const BoxPart* other) const;

    Base::Direction ChildDirection(const BoxSide* child) const;
    std::vector<Base::Direction> GetFreeDirections() const;
    bool AreChildrenOnSameSide(const BoxSide* a, const BoxSide* b) const;
    bool AreChildrenOnOppositeSide(const BoxSide* a, const BoxSide* b) const;

    void PlayWrongTapFeedback();

    // A flap's unit panel: x from -0.5 to 0.5 along the hinge, y from 0 at the hinge to
    // 1 at the free edge; PanelPosition maps a point of the mesh's own space onto it.
    Engine::Vector3 PanelPosition(const Engine::Vector3& meshLocal) const;
    static Base::Direction PositionToDirection(const Engine::Vector3& panelPosition);
    static Engine::Vector3 DirectionToPosition(Base::Direction direction);
    Engine::Vector3 DirectionToMeshEdgePositions(Base::Direction direction) const;

protected:
    void Awake() override;

    // This flap and every flap reached through parallel neighbours: one face of the box,
    // in the order the walk meets them.
    std::vector<BoxSideBase*> GetSidesOnSurface();
    const BoxSideVars& Vars() const;
    const GameplayVars& Gameplay() const;
    Engine::FeedbackPlayer* WrongFeedback() const { return wrongFeedback.Get(); }
    // Flaps and inserts take taps on `touch`: a convex collider of the mesh's shape on
    // the layer BoxPartTouch named after the part with "_touch", made under the mesh on
    // first need, with the part's selectable.
    void SetTouchInteractable(bool interactable, Engine::Ref<Engine::MeshCollider>& touch);

    ProbeHits probeHits;

private:
    bool Holds(const ProbeHit& hit) const;
    bool Glues(const ProbeHit& hit) const;
    static Engine::MeshCollider* CreateTouchCollider(const Engine::MeshRenderer& renderer,
                                                     const std::string& name);

    Engine::Ref<Engine::MeshRenderer> mesh;
    Engine::Ref<Engine::FeedbackPlayer> wrongFeedback;
    std::string id;

    Engine::Bounds meshBounds;
    Engine::Ref<Engine::BoxCollider> collider;
    std::vector<Engine::Ref<BoxSide>> children; // a set, kept in registration order
    Engine::Ref<BoxSideBase> parent;
    Engine::Ref<Variables> variables;
};

} // namespace Zarel
