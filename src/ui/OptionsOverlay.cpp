/*
 * Wires the options panel's buttons and decides on each Show which of them apply. The restore
 * button judges by the store, the privacy button by the player's region.
 */
#include "ui/OptionsOverlay.h"

#include "platform/reflect/Reflect.h"
#include "platform/scene/Transform.h"
#include "platform/sdk/Sdk.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(OptionsOverlay)

namespace {
Engine::Consent& TheConsent() {
    return Engine::Sdk::Current().consent;
}
} // namespace

void OptionsOverlay::Awake() {
    if (closeButton)
        closeButton->AddListener(Engine::Action::Bind(this, &OptionsOverlay::OnCloseClicked));
    if (gdprButton)
        gdprButton->AddListener(Engine::Action::Bind(this, &OptionsOverlay::OnGdprClicked));
}

void OptionsOverlay::Show() {
    BasePanel::Show();
    transform()->SetLocalPosition({0, 0, -300});
    if (iapRestoreButton) iapRestoreButton->Show();
    if (gdprButton) gdprButton->gameObject()->SetActive(TheConsent().IsProtectedRegion());
}

void OptionsOverlay::OnCloseClicked() {
    Hide();
}

void OptionsOverlay::OnGdprClicked() {
    // The region is asked again at the tap, because the button's visibility was settled back when
    // the overlay was shown.
    if (TheConsent().IsProtectedRegion()) TheConsent().ShowPrivacySettings();
}

} // namespace Zarel
