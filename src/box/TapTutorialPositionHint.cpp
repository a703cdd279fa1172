/*
 * Shows and hides the tap finger for one box part. OnPartActivated opens the gate, and
 * OnFoldStarted then hides the hint when its own part folds or shows it when another part does.
 * Showing needs an early enough saved level and a part that a tap would fold.
 */
#include "box/TapTutorialPositionHint.h"

#include "box/BoxPart.h"
#include "platform/event/BoundEvent.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"
#include "presentation/TapTutorialEvent.h"
#include "save/SaveGameManager.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(TapTutorialPositionHint)
ENGINE_METHOD(TapTutorialPositionHint, OnFoldStarted)

void TapTutorialPositionHint::Awake() {
    part = GetComponentInParent<BoxPart>();
    if (!part)
        Engine::Log::Error("TapTutorialPositionHint " + gameObject()->Name() +
                           ": no BoxPart among its ancestors; it never shows");
}

void TapTutorialPositionHint::OnPartActivated() {
    partActive = true;
    if (PartCanFold() && HintLevel()) ShowHint();
}

void TapTutorialPositionHint::OnFoldStarted(const Engine::Ref<BoxPart>& folding) {
    if (!partActive || !HintLevel() || !part) return;
    if (folding.Get() == part.Get()) {
        // A hint still waiting out its delay is dropped before the finger is hidden.
        show.Stop();
        HideHint();
        return;
    }
    if (part->FoldState() != BoxPart::State::Standard || !PartCanFold()) return;
    if (delay > 0)
        show = StartRoutine(ShowLaterCo());
    else
        ShowHint();
}

bool TapTutorialPositionHint::PartCanFold() const {
    return part && part->TapWouldFoldItself();
}

bool TapTutorialPositionHint::HintLevel() {
    SaveGameManager* save = SaveGameManager::Instance();
    // The limit is inclusive: level 19 still gets the finger, level 20 does not. Without a save no
    // hint shows.
    return save && save->Level() <= LastHintLevel;
}

void TapTutorialPositionHint::ShowHint() {
    if (showTutorial) showTutorial->SetValue(transform());
}

void TapTutorialPositionHint::HideHint() {
    if (hideTutorial) hideTutorial->SetValue(transform());
}

// The part may have been folded or buried while the hint waited.
Engine::Routine TapTutorialPositionHint::ShowLaterCo() {
    co_await Engine::WaitSeconds(delay);
    if (part && part->FoldState() == BoxPart::State::Standard && PartCanFold()) ShowHint();
}

} // namespace Zarel
