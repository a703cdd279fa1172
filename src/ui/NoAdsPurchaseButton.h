#pragma once

#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"

#include <string>

namespace Engine {
class ProductButton;
}

namespace Zarel {
namespace Base {
class ZarelButton;
}

// Buys the removal of banners and interstitials. Shown only while the store can be used
// and non-rewarded adverts are on; owning the product switches them off for good.
class NoAdsPurchaseButton : public Engine::Component {
    ENGINE_TYPE(NoAdsPurchaseButton)
public:
    template <class V> void Reflect(V& v) { Component::Reflect(v); }

    void Show();
    void OnClicked();
    void PurchaseSucceeded(const std::string& product);
    void PurchaseFailed(const std::string& error, const std::string& product);
    void PurchaseRestored(const std::string& product);

    Base::ZarelButton* Button() const { return button; }

protected:
    void Awake() override;
    // The button shows itself whenever it is activated, so it stays away once no-ads is owned.
    void OnEnable() override { Show(); }
    void OnDestroy() override;

private:
    void OnNoAdsPurchased();
    bool WillShow() const;

    Base::ZarelButton* button = nullptr;
    Engine::ProductButton* productButtonHelper = nullptr;
};

} // namespace Zarel
