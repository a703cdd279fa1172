/*
 * Decides which buttons of the panel show and what a tap on them does. Show fills flowButtons and
 * hides the buttons; ShowOpen, ShowOrder and ShowNineSlot then leave one flow button on through
 * SetActiveButton and attach the caller's action. Open and Order also bring the extras, which
 * depend on the save, the configuration and the current level. Show has to come first, since
 * SetActiveButton and Hide work on flowButtons. StashState and PopState stand apart from this:
 * they hide the shown buttons and bring them back, with stashedState as the memory between them.
 */
#include "ui/BuildSubPanel.h"

#include "data/ZarelConfig.h"
#include "flow/LevelLink.h"
#include "framework/UiManager.h"
#include "platform/camera/Camera.h"
#include "platform/log/Log.h"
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

void BuildSubPanel::Awake() {
    if (!house || !challenge || !noAdsPurchaseButton || !autoBuild)
        Engine::Log::Error(
            "BuildSubPanel: a house, challenge, auto-build or no-ads button is not set");
}

void BuildSubPanel::Show() {
    SubPanelBase::Show();
    // Must precede SetActiveButton: until it is filled the array holds empty references and no
    // flow button would be hidden.
    flowButtons = {openBtn, orderBtn, nineSlotBtn};
    SetActiveButton(nullptr);
    SetNoAdsShown(false);
    if (house) house->Hide();
    HideChallenge();
    HideAutoBuild();
}

void BuildSubPanel::Hide() {
    SubPanelBase::Hide();
    // Drops the callers' actions, so that none of them outlives the showing it was given for.
    for (const Engine::Ref<Base::ZarelButton>& button : flowButtons)
        if (button) button->RemoveAllListeners();
    // Not one of the flowButtons, so it needs its own line.
    if (openOverBoxBtn) openOverBoxBtn->RemoveAllListeners();
    if (house) house->Hide();
    HideAutoBuild();
}

void BuildSubPanel::SetNoAdsShown(bool shown) {
    if (noAdsPurchaseButton) noAdsPurchaseButton->gameObject()->SetActive(shown);
}

void BuildSubPanel::ShowExtras() {
    // With no items in the house the button is left as it is, not hidden.
    if (house && SaveGameManager::Instance()->HasItemsInHouse()) house->Show(true);
    ShowAutoBuild(true, false);
    ShowChallenge(true);
    SetNoAdsShown(true);
}

void BuildSubPanel::ShowHouseBtn() {
    SetActiveButton(nullptr);
    if (house) house->Show(false);
    SetNoAdsShown(false);
}

void BuildSubPanel::UpdateHouse() {
    if (house) house->UpdateNewItemCount(true);
}

void BuildSubPanel::ShowChallenge(bool interactable) {
    if (!challenge) return;
    const ZarelConfig* config = ZarelConfig::Game();
    const LevelLink* link = LevelLink::Current();
    // Without a configuration or a current level the button stays hidden.
    const bool open = config && config->challenges && link &&
                      link->IsChallengeOpen(SaveGameManager::Instance()->Level());
    challenge->gameObject()->SetActive(open);
    challenge->SetInteractable(interactable);
}

void BuildSubPanel::HideChallenge() {
    if (challenge) challenge->gameObject()->SetActive(false);
}

Engine::Ray BuildSubPanel::GetHouseButtonWorldRay() const {
    const Base::ZarelButton* button = house ? house->GoToHouseBtn() : nullptr;
    const auto* rect = button ? button->GetComponent<Engine::UiRect>() : nullptr;
    const Engine::Camera* camera = Engine::Camera::Main();
    // The caller gets a default ray when the button, its rectangle or the main camera is missing.
    if (!rect || !camera) return Engine::Ray{};
    return camera->ScreenPointToRay(rect->ScreenRect().Center());
}

void BuildSubPanel::SetActiveButton(Base::ZarelButton* button) {
    // A null `button` matches no set button, so all are hidden; an unset reference does compare
    // equal to null, but SetButtonActive skips it.
    for (const Engine::Ref<Base::ZarelButton>& flow : flowButtons)
        SetButtonActive(flow.Get(), flow.Get() == button);
    // The button over the box follows the open button. The test of `button` keeps null from
    // matching an unset openBtn and switching it on.
    SetButtonActive(openOverBoxBtn.Get(), button && button == openBtn.Get());
}

void BuildSubPanel::ShowOpen(Engine::Action action, const Engine::Bounds& nextBoxBounds) {
    SetActiveButton(openBtn.Get());
    SetListener(openBtn.Get(), action);
    ShowExtras();
    if (!openOverBoxBtn) return;
    PlaceOverBox(nextBoxBounds);
    // The same action as the open button's, so a tap on either does the same.
    SetListener(openOverBoxBtn.Get(), action);
}

void BuildSubPanel::ShowOrder(Engine::Action action) {
    SetActiveButton(orderBtn.Get());
    SetListener(orderBtn.Get(), action);
    ShowExtras();
}

// Unlike Open and Order this leaves the extras as they were.
void BuildSubPanel::ShowNineSlot(Engine::Action action) {
    SetActiveButton(nineSlotBtn.Get());
    SetListener(nineSlotBtn.Get(), action);
}

void BuildSubPanel::ShowAutoBuild(bool interactable, bool force) {
    if (!autoBuild) return;
    const ZarelConfig* config = ZarelConfig::Game();
    // `force` replaces only the wrench condition: with autobuild off the button stays hidden even
    // when forced.
    const bool shown = config && config->autobuild &&
                       (force || SaveGameManager::Instance()->HasReceivedFirstWrench());
    autoBuild->gameObject()->SetActive(shown);
    autoBuild->SetInteractable(interactable);
    // Skipped for a hidden button, because with no wrench left the refresh also suggests the
    // rewarded video.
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

// Remembers only what was active, so PopState does not reveal a button that was hidden before.
// Each stash needs its pop before the next one: a second in a row would clear the list and find
// those buttons already hidden.
void BuildSubPanel::StashState() {
    stashedState.clear();
    std::vector<Engine::GameObject*> candidates;
    if (autoBuild) candidates.push_back(autoBuild->gameObject());
    if (house) candidates.push_back(house->gameObject());
    for (const Engine::Ref<Base::ZarelButton>& button : {openBtn, orderBtn})
        if (button) candidates.push_back(button->gameObject());
    if (noAdsPurchaseButton) candidates.push_back(noAdsPurchaseButton->gameObject());
    for (Engine::GameObject* object : candidates) {
        if (!object->ActiveSelf()) continue;
        stashedState.emplace_back(object);
        object->SetActive(false);
    }
}

void BuildSubPanel::PopState() {
    // An object may be gone by now, hence the test. Clearing the list afterwards makes a second
    // pop do nothing.
    for (const Engine::Ref<Engine::GameObject>& object : stashedState)
        if (object) object->SetActive(true);
    stashedState.clear();
}

// Centred on the box as the camera shows it, and a little larger than the box, so
// that a tap anywhere on it counts.
void BuildSubPanel::PlaceOverBox(const Engine::Bounds& bounds) {
    // The button is used without a test here; ShowOpen has already made sure that it is set.
    auto* rect = openOverBoxBtn->GetComponent<Engine::UiRect>();
    const Engine::Camera* camera = Engine::Camera::Main();
    const Engine::Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
    if (!rect || !camera || !canvas) return;
    const Engine::Vector3 centre = camera->WorldToScreenPoint(bounds.center);
    rect->SetScreenPosition({centre.x, centre.y});
    // Viewport coordinates run from 0 to 1 across the screen, so their differences times the
    // canvas size give canvas units. A box from 0.4 to 0.6 across and 0.3 to 0.4 up, on a 1080 by
    // 1920 canvas, gets 0.2 * 2 * 1080 = 432 by 0.1 * 1.1 * 1920 = 211.2. The absolute value is
    // needed because, seen from some sides, the box's minimum corner lands right of or above its
    // maximum.
    const Engine::Vector3 min = camera->WorldToViewportPoint(bounds.Min());
    const Engine::Vector3 max = camera->WorldToViewportPoint(bounds.Max());
    const Engine::Vector2 size = canvas->Size();
    rect->SetSizeDelta(
        {std::abs(max.x - min.x) * 2 * size.x, std::abs(max.y - min.y) * 1.1f * size.y});
}

} // namespace Zarel
