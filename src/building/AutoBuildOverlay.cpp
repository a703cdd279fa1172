/*
 * Announces the overlay's state through shared flags and wires its close button. Show and Hide
 * each raise a flag after the base panel has acted, while a click on close raises a flag of its
 * own before asking the UI manager to hide the overlay.
 */
#include "building/AutoBuildOverlay.h"

#include "building/BuildSlotUiAction.h"
#include "framework/UiManager.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(AutoBuildOverlay)

namespace {
void Raise(const Engine::Ref<Base::BoolValue>& flag) {
    // The flags serve as signals: this class writes true and does not clear them.
    if (flag) flag->SetValue(true);
}
} // namespace

void AutoBuildOverlay::Awake() {
    if (!autoBuildOn || !autoBuildOff || !autoBuildOClosed || !closeBtn)
        Engine::Log::Error("AutoBuildOverlay: a flag or the close button is not set; the build "
                           "area cannot follow the choice");
    if (closeBtn) closeBtn->SetListener([this] { OnCloseClicked(); });
}

void AutoBuildOverlay::Show() {
    BasePanel::Show();
    Raise(autoBuildOn);
}

void AutoBuildOverlay::Hide() {
    BasePanel::Hide();
    Raise(autoBuildOff);
}

void AutoBuildOverlay::OnCloseClicked() {
    Raise(autoBuildOClosed);
    if (Base::UiManager::HasInstance())
        Base::UiManager::Instance()->HideOverlay<AutoBuildOverlay>();
}

} // namespace Zarel
