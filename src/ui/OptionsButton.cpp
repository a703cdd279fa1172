/*
 * Connects the ZarelButton on the same object to the UI manager, which is asked for the options
 * overlay on each tap.
 */
#include "ui/OptionsButton.h"

#include "framework/UiManager.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "ui/OptionsOverlay.h"
#include "ui/ZarelButton.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(OptionsButton)

void OptionsButton::Awake() {
    auto* button = GetComponent<Base::ZarelButton>();
    if (!button) {
        Engine::Log::Error("OptionsButton on " + gameObject()->Name() + " has no ZarelButton");
        return;
    }
    button->AddListener(Engine::Action::Bind(this, &OptionsButton::OnClicked));
}

void OptionsButton::OnClicked() {
    // Without a UI manager the tap does nothing.
    if (Base::UiManager::HasInstance()) Base::UiManager::Instance()->ShowOverlay<OptionsOverlay>();
}

} // namespace Zarel
