#pragma once

#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace Zarel {
namespace Base {
class ZarelButton;
}

// Restores the player's purchases from the store; owning no-ads switches non-rewarded
// adverts off and hides the button.
class NoAdsRestoreButton : public Engine::Component {
    ENGINE_TYPE(NoAdsRestoreButton)
public:
    template <class V> void Reflect(V& v) { Component::Reflect(v); }

    // Visible exactly when the store can be used.
    void Show();
    void OnClicked();
    Base::ZarelButton* Button() const { return button; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnPurchasesRestored(const std::vector<std::string>& products);

    Base::ZarelButton* button = nullptr;
    bool listening = false;
};

} // namespace Zarel
