#include "ui/ChallengeOverlay.h"

#include "flow/LevelLink.h"
#include "framework/UiManager.h"
#include "platform/reflect/Reflect.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(ChallengeOverlay)

void ChallengeOverlay::Awake() {
    if (closeBtn)
        closeBtn->AddListener(Engine::Action::Bind(this, &ChallengeOverlay::OnCloseClicked));
}

void ChallengeOverlay::Show() {
    BasePanel::Show();
    if (LevelLink* link = LevelLink::Current()) link->OnChallengeUiOn();
}

void ChallengeOverlay::OnCloseClicked() {
    Base::UiManager::Instance()->HideOverlay(this);
    if (LevelLink* link = LevelLink::Current()) link->OnChallengeUiClosed();
}

} // namespace Zarel
