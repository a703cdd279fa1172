/*
 * Wraps the canvas button on the same object and adds a tap sound. The sound is an ordinary click
 * listener, hooked up in Awake, so clearing the listeners has to put it back. Calls do nothing
 * when the object has no canvas button.
 */
#include "ui/ZarelButton.h"

#include "framework/BasePanel.h"
#include "platform/reflect/Reflect.h"

namespace Zarel::Base {

ENGINE_REGISTER_COMPONENT(ZarelButton)

Engine::UiButton* ZarelButton::Button() {
    // Looked up on first use and kept, so listeners can be added before Awake has run.
    if (!button) button = GetComponent<Engine::UiButton>();
    return button.Get();
}

void ZarelButton::Awake() {
    if (Engine::UiButton* b = Button()) b->onClick.AddListener(TapHandler());
}

void ZarelButton::OnTapped() {
    if (tapSfx) tapSfx->Play();
}

void ZarelButton::AddListener(Engine::Action callback) {
    if (Engine::UiButton* b = Button()) b->onClick.AddListener(std::move(callback));
}

void ZarelButton::RemoveListener(const Engine::Action& callback) {
    if (Engine::UiButton* b = Button()) b->onClick.RemoveListener(callback);
}

void ZarelButton::RemoveAllListeners() {
    Engine::UiButton* b = Button();
    if (!b) return;
    b->onClick.RemoveAllListeners();
    // The clear above also removed the tap sound, so it is added again.
    b->onClick.AddListener(TapHandler());
}

bool ZarelButton::interactable() const {
    // A const method cannot fill the cache through Button(), so it looks the button up itself
    // while the cache is empty. No button counts as not interactable.
    const Engine::UiButton* b = button.Get() ? button.Get() : GetComponent<Engine::UiButton>();
    return b && b->Interactable();
}

void ZarelButton::SetInteractable(bool value) {
    if (Engine::UiButton* b = Button()) b->SetInteractable(value);
}

void SubPanelBase::SetListener(ZarelButton* b, Engine::Action callback) {
    if (!b) return;
    // Clearing first means that repeated calls leave one callback instead of stacking them.
    b->RemoveAllListeners();
    b->AddListener(std::move(callback));
}

} // namespace Zarel::Base
