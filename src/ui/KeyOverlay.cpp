/*
 * Shows the key overlay, tells the current in-game panel that the key was obtained, and closes
 * again on the use button.
 */
#include "ui/KeyOverlay.h"

#include "framework/UiManager.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "ui/IngamePanel.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(KeyOverlay)

void KeyOverlay::Awake() {
    if (!useBtn) {
        Engine::Log::Error("KeyOverlay: no use button is set; the overlay cannot be closed");
        return;
    }
    useBtn->AddListener(Engine::Action::Bind(this, &KeyOverlay::OnUseClicked));
}

void KeyOverlay::Show() {
    BasePanel::Show();
    IngamePanel* panel = nullptr;
    // With no in-game panel current, the overlay still opens and nobody is told.
    if (Base::UiManager::HasInstance() && Base::UiManager::Instance()->TryGetCurrentPanel(panel))
        panel->SetAsKeyObtained();
}

} // namespace Zarel
