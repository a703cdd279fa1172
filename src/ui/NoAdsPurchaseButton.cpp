/*
 * Sells the no-ads product through the ProductButton on the same object and keeps its own
 * visibility in step with ownership. Show runs on each activation and decides between hiding and
 * offering. A click starts the purchase, whose outcome comes back through the three listeners
 * added in Awake. Every path that finds the product owned ends in OnNoAdsPurchased.
 */
#include "ui/NoAdsPurchaseButton.h"

#include "monetisation/ZarelAds.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/sdk/ProductButton.h"
#include "platform/sdk/Sdk.h"
#include "ui/ZarelButton.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(NoAdsPurchaseButton)

namespace {
const Engine::Store& TheStore() {
    return Engine::Sdk::Current().store;
}
// The store is asked about ownership only once initialised; until then the answer is false,
// meaning not known to be owned.
bool NoAdsOwned() {
    return TheStore().IsInitialized() && TheStore().IsDefaultNoAdsAlreadyPurchased();
}
} // namespace

void NoAdsPurchaseButton::Awake() {
    button = GetComponent<Base::ZarelButton>();
    productButtonHelper = GetComponent<Engine::ProductButton>();
    if (!button || !productButtonHelper) {
        Engine::Log::Error("NoAdsPurchaseButton on " + gameObject()->Name() +
                           " needs a ZarelButton and a ProductButton");
        return;
    }
    button->AddListener(Engine::Action::Bind(this, &NoAdsPurchaseButton::OnClicked));
    productButtonHelper->purchaseSucceeded.AddListener(this,
                                                       &NoAdsPurchaseButton::PurchaseSucceeded);
    productButtonHelper->purchaseFailed.AddListener(this, &NoAdsPurchaseButton::PurchaseFailed);
    productButtonHelper->purchaseRestored.AddListener(this, &NoAdsPurchaseButton::PurchaseRestored);
}

// Takes back the listeners from Awake, so the helper's events no longer call into a destroyed
// component.
void NoAdsPurchaseButton::OnDestroy() {
    if (!productButtonHelper) return;
    productButtonHelper->purchaseSucceeded.RemoveListener(this,
                                                          &NoAdsPurchaseButton::PurchaseSucceeded);
    productButtonHelper->purchaseFailed.RemoveListener(this, &NoAdsPurchaseButton::PurchaseFailed);
    productButtonHelper->purchaseRestored.RemoveListener(this,
                                                         &NoAdsPurchaseButton::PurchaseRestored);
}

bool NoAdsPurchaseButton::WillShow() const {
    const ZarelAds* ads = ZarelAds::Game();
    return TheStore().IsInitialized() && ads && ads->ShowsNonRewardAds();
}

void NoAdsPurchaseButton::Show() {
    // Ownership comes before WillShow because it must also switch the adverts off, not just hide
    // the button.
    if (NoAdsOwned()) {
        OnNoAdsPurchased();
        return;
    }
    if (!WillShow()) {
        // Show never activates the object. Once hidden, it returns when something else activates
        // it, which runs Show again through OnEnable.
        gameObject()->SetActive(false);
        return;
    }
    if (button) button->SetInteractable(true);
}

void NoAdsPurchaseButton::OnClicked() {
    // Blocks a second tap while a purchase is under way; PurchaseSucceeded and PurchaseFailed
    // enable the button again.
    if (button) button->SetInteractable(false);
    if (NoAdsOwned()) {
        OnNoAdsPurchased();
        return;
    }
    if (productButtonHelper) productButtonHelper->InitiatePurchase();
}

void NoAdsPurchaseButton::PurchaseSucceeded(const std::string&) {
    if (button) button->SetInteractable(true);
    OnNoAdsPurchased();
}

void NoAdsPurchaseButton::PurchaseFailed(const std::string& error, const std::string& product) {
    Engine::Log::Info("no-ads purchase of " + product + " did not complete: " + error);
    if (button) button->SetInteractable(true);
}

void NoAdsPurchaseButton::PurchaseRestored(const std::string&) {
    // The restored product's name is ignored and ownership asked afresh, since the restored
    // product may be another one.
    if (NoAdsOwned()) OnNoAdsPurchased();
}

void NoAdsPurchaseButton::OnNoAdsPurchased() {
    // With this flag off WillShow is false as well, so a later activation hides the button again.
    if (ZarelAds* ads = ZarelAds::Game()) ads->SetShowsNonRewardAds(false);
    gameObject()->SetActive(false);
}

} // namespace Zarel
