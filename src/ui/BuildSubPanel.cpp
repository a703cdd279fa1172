#include "ui/BuildSubPanel.h"

#include "data/ZarelConfig.h"
#include "framework/UiManager.h"
#include "platform/camera/Camera.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"
#include "save/SaveGameManager.h"
#include "ui/BuildSubAutoBuild.h"

#include <cmath>

namespace Zarel {
ENGINE_REGISTER_COMPONENT(BuildSubPanel)

namespace {
void SetButtonActive(Base::ZarelButton* button, bool active) {
    if (button) button->gameObject()->SetActive(active);
}
} // namespace

void BuildSubPanel::Show() {
    SubPanelBase::Show();
    flowButtons = {openBtn, orderBtn, nineSlotBtn};
    SetActiveButton(nullptr);
    HideAutoBuild();
}

void BuildSubPanel::Hide() {
    SubPanelBase::Hide();
    for (const Engine::Ref<Base::ZarelButton>& button : flowButtons)
        if (button) button->RemoveAllListeners();
    if (openOverBoxBtn) openOverBoxBtn->RemoveAllListeners();
    HideAutoBuild();
}

void BuildSubPanel::SetActiveButton(Base::ZarelButton* button) {
    for (const Engine::Ref<Base::ZarelButton>& flow : flowButtons)
        SetButtonActive(flow.Get(), flow.Get() == button);
    SetButtonActive(openOverBoxBtn.Get(), button && button == openBtn.Get());
}

void BuildSubPanel::ShowOpen(Engine::Action action, const Engine::Bounds& nextBoxBounds) {
    SetActiveButton(openBtn.Get());
    SetListener(openBtn.Get(), action);
    ShowAutoBuild(true, false);
    if (!openOverBoxBtn) return;
    PlaceOverBox(nextBoxBounds);
    SetListener(openOverBoxBtn.Get(), action);
}

void BuildSubPanel::ShowOrder(Engine::Action action) {
    SetActiveButton(orderBtn.Get());
    SetListener(orderBtn.Get(), action);
    ShowAutoBuild(true, false);
}

void BuildSubPanel::ShowNineSlot(Engine::Action action) {
    SetActiveButton(nineSlotBtn.Get());
    SetListener(nineSlotBtn.Get(), action);
}

void BuildSubPanel::ShowAutoBuild(bool interactable, bool force) {
    if (!autoBuild) return;
    const ZarelConfig* config = ZarelConfig::Game();
    const bool shown = config && config->autobuild &&
                       (force || SaveGameManager::Instance()->HasReceivedFirstWrench());
    autoBuild->gameObject()->SetActive(shown);
    autoBuild->SetInteractable(interactable);
    if (shown) autoBuild->UpdateWrenchCount();
}

void BuildSubPanel::HideAutoBuild() {
    if (autoBuild) autoBuild->gameObject()->SetActive(false);
}

void BuildSubPanel::UpdateAutoBuild() {
    if (autoBuild) autoBuild->UpdateWrenchCount();
}

Engine::Ray BuildSubPanel::GetAutoBuildButtonWorldRay() const {
    const auto* rect = autoBuild ? autoBuild->GetComponent<Engine::UiRect>() : nullptr;
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!rect || !camera) return {};
    return camera->ScreenPointToRay(rect->ScreenRect().Center());
}

void BuildSubPanel::OnAutoBuildOn() {
    if (gameObject()->ActiveInHierarchy()) StashState();
}

void BuildSubPanel::StashState() {
    stashedState.clear();
    if (autoBuild && autoBuild->gameObject()->ActiveSelf()) {
        stashedState.emplace_back(autoBuild->gameObject());
        autoBuild->gameObject()->SetActive(false);
    }
    for (const Engine::Ref<Base::ZarelButton>& button : {openBtn, orderBtn}) {
        if (!button || !button->gameObject()->ActiveSelf()) continue;
        stashedState.emplace_back(button->gameObject());
        button->gameObject()->SetActive(false);
    }
}

void BuildSubPanel::PopState() {
    for (const Engine::Ref<Engine::GameObject>& object : stashedState)
        if (object) object->SetActive(true);
    stashedState.clear();
}

// Centred on the box as the camera shows it, and a little larger than the box, so
// that a tap anywhere on it counts.
void BuildSubPanel::PlaceOverBox(const Engine::Bounds& bounds) {
    auto* rect = openOverBoxBtn->GetComponent<Engine::UiRect>();
    const Engine::Camera* camera = Engine::Camera::Main();
    const Engine::Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
    if (!rect || !camera || !canvas) return;
    const Engine::Vector3 centre = camera->WorldToScreenPoint(bounds.center);
    rect->SetScreenPosition({centre.x, centre.y});
    const Engine::Vector3 min = camera->WorldToViewportPoint(bounds.Min());
    const Engine::Vector3 max = camera->WorldToViewportPoint(bounds.Max());
    const Engine::Vector2 size = canvas->Size();
    rect->SetSizeDelta(
        {std::abs(max.x - min.x) * 2 * size.x, std::abs(max.y - min.y) * 1.1f * size.y});
}

} // namespace Zarel
