#include "ui/ChallengeOverlay.h"

#include "framework/UiManager.h"
#include "level/LevelMode.h"
#include "platform/reflect/Reflect.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(ChallengeOverlay)

void ChallengeOverlay::Awake() {
    if (closeBtn) closeBtn->AddListener(Engine::Action::Bind(this, &ChallengeOverlay::OnCloseClicked));
}

void ChallengeOverlay::Show() {
    BasePanel::Show();
    if (LevelMode* mode = LevelMode::Current()) mode->OnChallengeUiOn();
}

void ChallengeOverlay::OnCloseClicked() {
    Base::UiManager::Instance()->HideOverlay(this);
    if (LevelMode* mode = LevelMode::Current()) mode->OnChallengeUiClosed();
}

} // namespace Zarel
