/*
 * Binds a group of buttons and a progress badge to one build slot and keeps them over it on
 * screen. Init must run first: it fills the actions array that showing, hiding and stashing all
 * walk through. Every change of buttons goes through Show, which activates one action and
 * deactivates the rest, so no two show together.
 */
#include "building/BuildSlotUi.h"

#include "building/BuildSlotUiAction.h"
#include "building/ItemBuildSlot.h"
#include "data/ZarelConfig.h"
#include "platform/camera/Camera.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiText.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(BuildSlotUi)

void BuildSlotUi::Init(ItemBuildSlot& slot, const Handlers& handlers) {
    buildSlot = &slot;
    stashedAction = nullptr;
    if (unlockHat) unlockHat->SetActive(true);
    actions = {actionSell, actionDiscard, actionPlacePart, actionUnlock};
    const std::array<SlotHandler, 4> calls{handlers.sell, handlers.discard, handlers.placePart,
                                           handlers.unlock};
    for (std::size_t i = 0; i < actions.size(); ++i) {
        if (!actions[i]) continue;
        // Each listener holds its own slot reference and handler copy, and tests both at the tap,
        // as the slot may be gone or a handler unset.
        actions[i]->SetListener([served = buildSlot, call = calls[i]] {
            if (served && call) call(*served);
        });
    }
    HideAllActions();
    Follow();
}

void BuildSlotUi::ShowSell() {
    const ZarelConfig* config = ZarelConfig::Game();
    // Without a configuration the slot offers sell.
    Show(!config || config->sellInBuild ? actionSell.Get() : actionDiscard.Get());
}

void BuildSlotUi::ShowPlacePart() {
    Show(actionPlacePart.Get());
}
void BuildSlotUi::ShowUnlock() {
    Show(actionUnlock.Get());
}

void BuildSlotUi::Show(BuildSlotUiAction* shown) {
    // Null matches no existing action, so Show(nullptr) hides them all.
    for (const Engine::Ref<BuildSlotUiAction>& action : actions)
        if (action) action->gameObject()->SetActive(action.Get() == shown);
}

BuildSlotUiAction* BuildSlotUi::ShownAction() const {
    for (const Engine::Ref<BuildSlotUiAction>& action : actions)
        if (action && action->gameObject()->ActiveSelf()) return action.Get();
    return nullptr;
}

void BuildSlotUi::StashAndHide() {
    stashedAction = ShownAction();
    HideAllActions();
}

void BuildSlotUi::ShowStashedState() {
    // With nothing stashed this hides every action. The stash is kept, so a repeated call shows
    // the same one.
    Show(stashedAction.Get());
}

void BuildSlotUi::Follow() {
    const Engine::Camera* camera = Engine::Camera::Main();
    auto* rect = GetComponent<Engine::UiRect>();
    // Before Init there is no slot to follow; this check also guards ShowProgress, which uses the
    // slot unchecked.
    if (!buildSlot || !camera || !rect) return;
    const Engine::Vector3 screen = camera->WorldToScreenPoint(buildSlot->transform()->Position());
    rect->SetScreenPosition({screen.x, screen.y});
    ShowProgress();
}

void BuildSlotUi::ShowProgress() {
    const ItemBuildSlot::Progress& progress = buildSlot->GetProgress();
    if (progressBg) {
        progressBg->gameObject()->SetActive(progress.visible);
        progressBg->SetColor(progress.bgColour);
    }
    if (progressText) {
        progressText->SetText(progress.text);
        progressText->SetColor(progress.textColour);
    }
}

} // namespace Zarel
