#include "ui/BuildSubPanel.h"

#include "framework/UiManager.h"
#include "platform/camera/Camera.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"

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
}

void BuildSubPanel::Hide() {
    SubPanelBase::Hide();
    for (const Engine::Ref<Base::ZarelButton>& button : flowButtons)
        if (button) button->RemoveAllListeners();
    if (openOverBoxBtn) openOverBoxBtn->RemoveAllListeners();
}

void BuildSubPanel::SetActiveButton(Base::ZarelButton* button) {
    for (const Engine::Ref<Base::ZarelButton>& flow : flowButtons)
        SetButtonActive(flow.Get(), flow.Get() == button);
    SetButtonActive(openOverBoxBtn.Get(), button && button == openBtn.Get());
}

void BuildSubPanel::ShowOpen(Engine::Action action, const Engine::Bounds& nextBoxBounds) {
    SetActiveButton(openBtn.Get());
    SetListener(openBtn.Get(), action);
    if (!openOverBoxBtn) return;
    PlaceOverBox(nextBoxBounds);
    SetListener(openOverBoxBtn.Get(), action);
}

void BuildSubPanel::ShowOrder(Engine::Action action) {
    SetActiveButton(orderBtn.Get());
    SetListener(orderBtn.Get(), action);
}

void BuildSubPanel::ShowNineSlot(Engine::Action action) {
    SetActiveButton(nineSlotBtn.Get());
    SetListener(nineSlotBtn.Get(), action);
}

// Centred on the box as the camera shows it, and a little larger than the box, so
// that a tap anywhere on it counts.
void BuildSubPanel::OnAutoBuildOn() {
    if (gameObject()->ActiveInHierarchy()) StashState();
}

void BuildSubPanel::StashState() {
    stashedState.clear();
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
