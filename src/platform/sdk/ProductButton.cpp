/*
 * Connects a button to the current SDK's store. A purchase goes out through that store, whose
 * answers reach every listening button; each button drops the answers for other products and
 * raises its own events for the rest.
 */
#include "platform/sdk/ProductButton.h"

#include "platform/reflect/Reflect.h"
#include "platform/sdk/Sdk.h"

namespace Engine {
ENGINE_REGISTER_COMPONENT(ProductButton)

namespace {
// Looked up afresh at each call, so the SDK installed in Awake must still be the installed one in
// OnDestroy for the listeners to be found.
Store& TheStore() {
    return Sdk::Current().store;
}
} // namespace

void ProductButton::Awake() {
    TheStore().purchaseSucceeded.AddListener(this, &ProductButton::OnSucceeded);
    TheStore().purchaseFailed.AddListener(this, &ProductButton::OnFailed);
    TheStore().purchaseRestored.AddListener(this, &ProductButton::OnRestored);
    listening = true;
}

void ProductButton::OnDestroy() {
    // Without an earlier Awake there is nothing to remove.
    if (!listening) return;
    TheStore().purchaseSucceeded.RemoveListener(this, &ProductButton::OnSucceeded);
    TheStore().purchaseFailed.RemoveListener(this, &ProductButton::OnFailed);
    TheStore().purchaseRestored.RemoveListener(this, &ProductButton::OnRestored);
    listening = false;
}

void ProductButton::InitiatePurchase() {
    TheStore().Purchase(product);
}

void ProductButton::OnSucceeded(const std::string& bought) {
    if (bought == product) purchaseSucceeded.Invoke(bought);
}

void ProductButton::OnFailed(const std::string& error, const std::string& refused) {
    if (refused == product) purchaseFailed.Invoke(error, refused);
}

void ProductButton::OnRestored(const std::string& restored) {
    if (restored == product) purchaseRestored.Invoke(restored);
}

} // namespace Engine
