#pragma once

#include "platform/reflect/TypeInfo.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Zarel {

class BoxPart;
class TapTutorialEvent;

// A point of a box part to tap, placed as a direct child of the part: while the early
// levels last it shows the finger there when the part becomes tappable, and again a
// moment after another part starts folding, until its own part folds.
class TapTutorialPositionHint : public Engine::Component {
    ENGINE_TYPE(TapTutorialPositionHint)
public:
    // From this level on the player knows the way: no hint shows any more.
    static constexpr int LastHintLevel = 19;

    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("delay", delay);
        v("showTutorial", showTutorial);
        v("hideTutorial", hideTutorial);
    }

    // Called by the part above when it becomes interactable.
    void OnPartActivated();
    // Bound by the template to the channel on which every box part announces its fold.
    void OnFoldStarted(const Engine::Ref<BoxPart>& folding);

    BoxPart* Part() const { return part.Get(); }
    float Delay() const { return delay; }

protected:
    void Awake() override;

private:
    // Whether a tap on the part would fold it now: with the shipped rule that a flap
    // under another may not fold first, the finger only ever shows a right move.
    bool PartCanFold() const;
    static bool HintLevel();
    void ShowHint();
    void HideHint();
    Engine::Routine ShowLaterCo();

    float delay = 0;
    Engine::Ref<TapTutorialEvent> showTutorial;
    Engine::Ref<TapTutorialEvent> hideTutorial;
    Engine::Ref<BoxPart> part;
    bool partActive = false;
    Engine::RoutineHandle show;
};

} // namespace Zarel
