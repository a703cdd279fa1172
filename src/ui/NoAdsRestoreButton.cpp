/*
 * Asks the store to restore purchases and waits for a single answer. A click disables the button,
 * subscribes and sends the request; OnPurchasesRestored applies the result, unsubscribes and
 * enables the button. The listening flag records whether the subscription is held.
 */
#include "ui/NoAdsRestoreButton.h"

#include "monetisation/ZarelAds.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/sdk/Sdk.h"
#include "ui/ZarelButton.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(NoAdsRestoreButton)

namespace {
Engine::Store& TheStore() {
    return Engine::Sdk::Current().store;
}
} // namespace

void NoAdsRestoreButton::Awake() {
    button = GetComponent<Base::ZarelButton>();
    if (!button) {
        Engine::Log::Error("NoAdsRestoreButton on " + gameObject()->Name() + " has no ZarelButton");
        return;
    }
    button->AddListener(Engine::Action::Bind(this, &NoAdsRestoreButton::OnClicked));
}

void NoAdsRestoreButton::OnDestroy() {
    // Destruction can come before the store's answer, so a subscription still held is removed
    // here.
    if (listening)
        TheStore().purchasesRestored.RemoveListener(this, &NoAdsRestoreButton::OnPurchasesRestored);
    listening = false;
}

void NoAdsRestoreButton::Show() {
    gameObject()->SetActive(TheStore().IsInitialized());
}

void NoAdsRestoreButton::OnClicked() {
    if (button) button->SetInteractable(false);
    // Subscribed before the request, so even an immediate answer is heard, and only if not yet
    // listening, so one answer is not handled twice.
    if (!listening)
        TheStore().purchasesRestored.AddListener(this, &NoAdsRestoreButton::OnPurchasesRestored);
    listening = true;
    TheStore().RestorePurchases();
}

void NoAdsRestoreButton::OnPurchasesRestored(const std::vector<std::string>&) {
    if (TheStore().IsDefaultNoAdsAlreadyPurchased()) {
        if (ZarelAds* ads = ZarelAds::Game()) ads->SetShowsNonRewardAds(false);
        gameObject()->SetActive(false);
    }
    TheStore().purchasesRestored.RemoveListener(this, &NoAdsRestoreButton::OnPurchasesRestored);
    listening = false;
    if (button) button->SetInteractable(true);
}

} // namespace Zarel
