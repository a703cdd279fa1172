#include "ui/PuzzleSubPanel.h"

#include "platform/event/BoundEvent.h"
#include "platform/reflect/Reflect.h"
#include "save/SaveGameManager.h"
#include "ui/IngameTapTutorial.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(PuzzleSubPanel)
ENGINE_METHOD(PuzzleSubPanel, OnGameStateChanged)
ENGINE_METHOD(PuzzleSubPanel, OnShowTapTutorial)
ENGINE_METHOD(PuzzleSubPanel, OnHideTapTutorial)

void PuzzleSubPanel::Awake() {
    if (tapTutorial) tapTutorial->SetActive(false);
    if (rotateTutorial) rotateTutorial->SetActive(false);
}

void PuzzleSubPanel::Show() {
    SubPanelBase::Show();
    if (rotateTutorial && SaveGameManager::Instance()->Level() == RotateTutorialLevel)
        rotateTutorial->SetActive(true);
}

void PuzzleSubPanel::OnGameStateChanged(GameState state) {
    if (state == GameState::Solved && rotateTutorial) rotateTutorial->SetActive(false);
}

void PuzzleSubPanel::OnShowTapTutorial(Engine::Transform* hint) {
    if (auto* finger = tapTutorial ? tapTutorial->GetComponent<IngameTapTutorial>() : nullptr)
        finger->Show(hint);
}

void PuzzleSubPanel::OnHideTapTutorial(Engine::Transform* hint) {
    if (auto* finger = tapTutorial ? tapTutorial->GetComponent<IngameTapTutorial>() : nullptr)
        finger->Hide(hint);
}

void PuzzleSubPanel::SetTutorialsActive(bool active) {
    if (tutorialHat) tutorialHat->SetActive(active);
}

} // namespace Zarel
