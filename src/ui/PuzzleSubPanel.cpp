/*
 * Switches the tutorial hints of the puzzle screen. Awake finds the tap and rotate hints and hides
 * both; after that the rotate hint follows the level and the game state, while the tap hint's own
 * component shows and hides the finger for a given target.
 */
#include "ui/PuzzleSubPanel.h"

#include "platform/event/BoundEvent.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "save/SaveGameManager.h"
#include "ui/IngameRotateTutorial.h"
#include "ui/IngameTapTutorial.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(PuzzleSubPanel)
ENGINE_METHOD(PuzzleSubPanel, OnGameStateChanged)
ENGINE_METHOD(PuzzleSubPanel, OnShowTapTutorial)
ENGINE_METHOD(PuzzleSubPanel, OnHideTapTutorial)

// The tutorials are found among the descendants when they are not set.
void PuzzleSubPanel::Awake() {
    // A reference that is already set wins; the search only fills gaps.
    if (!tapTutorial)
        if (auto* tap = GetComponentInChildren<IngameTapTutorial>(true))
            tapTutorial = tap->gameObject();
    if (!rotateTutorial)
        if (auto* rotate = GetComponentInChildren<IngameRotateTutorial>(true))
            rotateTutorial = rotate->gameObject();
    if (!tapTutorial || !rotateTutorial)
        Engine::Log::Error("PuzzleSubPanel: no tap or rotate tutorial among its children");
    // Hints start hidden whatever state they were saved in, and a missing one has only been
    // logged, so each is checked.
    if (tapTutorial) tapTutorial->SetActive(false);
    if (rotateTutorial) rotateTutorial->SetActive(false);
}

void PuzzleSubPanel::Show() {
    SubPanelBase::Show();
    // Show only ever switches the hint on; switching it off is left to OnGameStateChanged.
    if (rotateTutorial && SaveGameManager::Instance()->Level() == RotateTutorialLevel)
        rotateTutorial->SetActive(true);
}

void PuzzleSubPanel::OnGameStateChanged(GameState state) {
    if (state == GameState::Solved && rotateTutorial) rotateTutorial->SetActive(false);
}

void PuzzleSubPanel::OnShowTapTutorial(Engine::Transform* hint) {
    // The object may be missing or may lack the component; in both cases the call is ignored.
    if (auto* finger = tapTutorial ? tapTutorial->GetComponent<IngameTapTutorial>() : nullptr)
        finger->Show(hint);
}

// The target is passed on here too, so the finger's component knows which hint is ending.
void PuzzleSubPanel::OnHideTapTutorial(Engine::Transform* hint) {
    if (auto* finger = tapTutorial ? tapTutorial->GetComponent<IngameTapTutorial>() : nullptr)
        finger->Hide(hint);
}

// Touches only tutorialHat; the tap and rotate objects keep their own active state.
void PuzzleSubPanel::SetTutorialsActive(bool active) {
    if (tutorialHat) tutorialHat->SetActive(active);
}

} // namespace Zarel
