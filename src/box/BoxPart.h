#pragma once

#include "box/BoxPartEvent.h"
#include "framework/Values.h"
#include "platform/camera/Ray.h"
#include "platform/math/Math.h"
#include "platform/reflect/EnumNames.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/touch/SelectableByFinger.h"

namespace Engine {
class Collider;
class FeedbackPlayer;
class MeshRenderer;
} // namespace Engine

namespace Zarel {

class Box;
class BoxSideBase;
class ItemGroupDefinition;

// Every tappable piece of a box: flaps, inserts, the bottom, tape. The base owns the
// finger selection of the piece, turns a finished tap into a world point and a
// collider for the concrete part, and then reports the tap as a move.
class BoxPart : public Engine::Component {
public:
    enum class State { Standard = 0, Folded = 1 };

    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("onFoldStarted", onFoldStarted);
        v("onMove", onMove);
        v("glue", glue);
        v("allDirections", allDirections);
    }

    State FoldState() const { return state; }
    bool HasGlue() const { return glue; }
    bool AllDirections() const { return allDirections; }

    virtual void SetMaterials(ItemGroupDefinition* group) = 0;
    virtual void SetInteractable(bool interactable);
    virtual bool CanFold() = 0;
    virtual void DoHoldMove(float power) = 0;
    virtual void OnGettingCovered(BoxSideBase* coveredBy) = 0;

    // What a tap on this part would do now, without doing it: true when it would act.
    // The solver and the autoplay bot choose their taps with it.
    virtual bool TapWouldSucceed() { return false; }
    // Whether a tap would move this very part (not another the tap passes to), as the
    // tap hint asks when it decides to show.
    virtual bool TapWouldFoldItself() { return CanFold() && TapWouldSucceed(); }
    // True while the part's own animation runs (a fold, a wiggle, a flip back).
    virtual bool IsMoving() const { return false; }
    // Whether a player tapping this touch collider means to move the part (a strap's
    // band is only the wrong place to tap).
    virtual bool IsTapTarget(const Engine::Collider&) const { return true; }

    // Takes the selectable on the part's object, or adds one, and listens to its finger.
    void CreateSelectable(bool selectableEnabled);
    void SetSelectableEnabled(bool selectableEnabled);
    void OnSelected();
    // The tap pipeline: the finger that selected the part was released.
    void OnDeselect();
    void DoBoxFail(const Engine::Vector3& tapPosition, const Engine::Vector3& normal);
    // The box the part lies in, its nearest Box ancestor: found once, then only checked
    // to be an ancestor still, since a fold's effects ask for it on every tap.
    Box* OwningBox() const;
    static void PlayWrongFeedback(Engine::FeedbackPlayer* feedback);
    static void SetMaterials(Engine::MeshRenderer* renderer, ItemGroupDefinition* group);

protected:
    virtual void OnFingerDown() {}
    // The concrete part's answer to a tap at a world point on a collider (null when the
    // finger's ray hit no touch collider); true when the tap did something.
    virtual bool OnTap(const Engine::Vector3& tapPosition, Engine::Collider* tapCollider) = 0;

    // Steps 2 to 5 of the pipeline for the ray of the finger that tapped.
    void HandleTapRay(const Engine::Ray& ray);
    void RaiseFoldStarted();
    void MarkAsGlue() { glue = true; }
    void MarkAllDirections() { allDirections = true; }
    BoxPartEvent* FoldStartedChannel() const { return onFoldStarted.Get(); }

    State state = State::Standard;

private:
    Engine::Ref<BoxPartEvent> onFoldStarted;
    Engine::Ref<Base::BoolValue> onMove;
    bool glue = false;
    bool allDirections = false;
    Engine::Ref<Engine::SelectableByFinger> selectable;
    mutable Engine::Ref<Box> owningBox;
};

} // namespace Zarel
