/*
 * Runs the house button and its new-item badge. BuildSubPanel shows, hides and refreshes it; the
 * count comes from the save at each refresh, and a tap is passed to the current level link.
 */
#include "ui/BuildSubHouse.h"

#include "data/ZarelConfig.h"
#include "flow/LevelLink.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"
#include "presentation/BlinkFxBase.h"
#include "save/SaveGameManager.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(BuildSubHouse)

void BuildSubHouse::Awake() {
    if (!goToHouse || !newItems)
        Engine::Log::Error("BuildSubHouse on " + gameObject()->Name() +
                           " has no house button or new-item badge");
    if (goToHouse)
        goToHouse->AddListener(Engine::Action::Bind(this, &BuildSubHouse::OnGoToHouseClicked));
}

void BuildSubHouse::Show(bool interactable) {
    gameObject()->SetActive(true);
    SetInteractable(interactable);
    // Brings the badge up to date without a blink, since showing the button does not mean that an
    // item has just arrived.
    UpdateNewItemCount(false);
}

void BuildSubHouse::Hide() {
    gameObject()->SetActive(false);
}

void BuildSubHouse::SetInteractable(bool interactable) {
    if (goToHouse) goToHouse->SetInteractable(interactable);
}

void BuildSubHouse::UpdateNewItemCount(bool blink) {
    const int count = SaveGameManager::Instance()->NewItemsCount();
    const ZarelConfig* config = ZarelConfig::Game();
    // Without a configuration this is false and the badge follows the count alone. With 3 new
    // items and itemToHouse on, the badge is hidden though its text is still set to 3.
    const bool toHouse = config && config->itemToHouse;
    if (newItems) {
        newItems->gameObject()->SetActive(count > 0 && !toHouse);
        newItems->SetValue(count);
    }
    if (!blink || !houseBtnBlink) return;
    // Switched on before its effect is triggered; nothing in this class switches it off again.
    houseBtnBlink->SetActive(true);
    if (auto* fx = houseBtnBlink->GetComponent<BlinkFxBase>()) fx->Trigger();
}

void BuildSubHouse::OnGoToHouseClicked() {
    if (LevelLink* link = LevelLink::Current())
        link->GoToHouse();
    else
        Engine::Log::Error("BuildSubHouse: no level to go to the house from");
}

} // namespace Zarel
