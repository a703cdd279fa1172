#pragma once

#include "framework/BasePanel.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Ref.h"
#include "ui/NoAdsRestoreButton.h"
#include "ui/ZarelButton.h"

namespace Zarel {

// The options: the sound and haptics switches, restoring purchases and, in regions with
// privacy regulation, the way to the privacy settings.
class OptionsOverlay : public Base::BasePanel {
    ENGINE_TYPE(OptionsOverlay)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("iapRestoreButton", iapRestoreButton);
        v("gdprButton", gdprButton);
        v("closeButton", closeButton);
    }

    void Show() override;
    void OnCloseClicked();
    void OnGdprClicked();

    NoAdsRestoreButton* RestoreButton() const { return iapRestoreButton.Get(); }
    Base::ZarelButton* GdprButton() const { return gdprButton.Get(); }
    Base::ZarelButton* CloseButton() const { return closeButton.Get(); }

protected:
    void Awake() override;

private:
    Engine::Ref<NoAdsRestoreButton> iapRestoreButton;
    Engine::Ref<Base::ZarelButton> gdprButton;
    Engine::Ref<Base::ZarelButton> closeButton;
};

} // namespace Zarel
