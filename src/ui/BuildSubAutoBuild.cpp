/*
 * Keeps the auto-build button in step with the wrenches in the save and handles its tap. The save
 * is read afresh at each refresh and each tap, so no count is stored here. With a wrench the tap
 * opens the overlay at once; without one it goes through a rewarded video, whose success callback
 * adds the wrench, refreshes the button and opens the same overlay.
 */
#include "ui/BuildSubAutoBuild.h"

#include "building/AutoBuildOverlay.h"
#include "framework/UiManager.h"
#include "monetisation/ZarelAds.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiText.h"
#include "save/SaveGameManager.h"

#include <string>

namespace Zarel {
ENGINE_REGISTER_COMPONENT(BuildSubAutoBuild)

void BuildSubAutoBuild::Awake() {
    btn = GetComponent<Base::ZarelButton>();
    if (!btn || !rvIcon || !countTxt)
        Engine::Log::Error("BuildSubAutoBuild " + gameObject()->Name() +
                           ": its button, video sign or count is missing");
    if (btn) btn->AddListener(Engine::Action::Bind(this, &BuildSubAutoBuild::OnTapped));
}

void BuildSubAutoBuild::OnEnable() {
    UpdateWrenchCount();
}

void BuildSubAutoBuild::UpdateWrenchCount() {
    const int wrenches = SaveGameManager::Instance()->Wrenches();
    if (rvIcon) rvIcon->SetActive(wrenches < 1);
    if (countTxt) {
        countTxt->gameObject()->SetActive(wrenches >= 1);
        countTxt->SetText(std::to_string(wrenches));
    }
    // From here on the video sign is up, so the ads are told that this offer is on view.
    if (wrenches >= 1) return;
    if (ZarelAds* ads = ZarelAds::Game()) ads->SuggestRewardedVideo(AutoBuildRv);
}

bool BuildSubAutoBuild::ShowsVideoOffer() const {
    return rvIcon && rvIcon->ActiveSelf();
}

void BuildSubAutoBuild::SetInteractable(bool interactable) {
    if (btn) btn->SetInteractable(interactable);
}

void BuildSubAutoBuild::OnTapped() {
    if (SaveGameManager::Instance()->Wrenches() >= 1) {
        ShowOverlay();
        return;
    }
    ZarelAds* ads = ZarelAds::Game();
    // With no video ready the tap does nothing.
    if (!ads || !ads->IsRewardedVideoReady()) return;
    // The video can outlast this button, so the callback holds a reference it can test instead of
    // a bare `this`.
    const Engine::Ref<BuildSubAutoBuild> self = this;
    ads->ShowRewardVideo(
        AutoBuildRv,
        [self] {
            // Credited before the test of `self`, so the player gets the wrench even if the button
            // is gone by then. The refresh must follow it: from 0 wrenches it then reads 1 and
            // swaps the sign for the count.
            SaveGameManager::Instance()->AddWrench(1);
            if (!self) return;
            self->UpdateWrenchCount();
            self->ShowOverlay();
        },
        [] {});
}

void BuildSubAutoBuild::ShowOverlay() {
    if (Base::UiManager::HasInstance())
        Base::UiManager::Instance()->ShowOverlay<AutoBuildOverlay>();
}

} // namespace Zarel
