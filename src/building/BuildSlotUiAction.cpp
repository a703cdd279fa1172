#include "building/BuildSlotUiAction.h"

#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiButton.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(BuildSlotUiAction)

void BuildSlotUiAction::Awake() {
    FindButton();
}

// Also when a listener is set first: an action authored hidden wakes only when shown.
void BuildSlotUiAction::FindButton() {
    if (button) return;
    button = GetComponent<Engine::UiButton>();
    if (!button)
        Engine::Log::Error("BuildSlotUiAction " + gameObject()->Name() +
                           ": no UiButton on its object; the action cannot be tapped");
}

void BuildSlotUiAction::OnDestroy() {
    if (button && subscribed) button->onClick.RemoveListener(this, &BuildSlotUiAction::OnClicked);
}

void BuildSlotUiAction::SetListener(std::function<void()> callback) {
    listener = std::move(callback);
    FindButton();
    if (button && !subscribed) {
        button->onClick.AddListener(this, &BuildSlotUiAction::OnClicked);
        subscribed = true;
    }
}

bool BuildSlotUiAction::IsShown() const {
    return gameObject()->ActiveInHierarchy();
}

// A copy of the callback runs, so that a listener may replace itself.
void BuildSlotUiAction::OnClicked() {
    if (const std::function<void()> call = listener) call();
}

} // namespace Zarel
