#pragma once

#include "platform/event/Event.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"

#include <string>

namespace Engine {

// The store's helper on a purchase button: it carries one product, starts its purchase
// and passes on the store's answers that concern that product.
class ProductButton : public Component {
    ENGINE_TYPE(ProductButton)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("product", product);
    }

    const std::string& Product() const { return product; }
    void InitiatePurchase();

    Event<const std::string&> purchaseSucceeded;
    // The error text, then the product.
    Event<const std::string&, const std::string&> purchaseFailed;
    Event<const std::string&> purchaseRestored;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnSucceeded(const std::string& bought);
    void OnFailed(const std::string& error, const std::string& refused);
    void OnRestored(const std::string& restored);

    std::string product;
    bool listening = false;
};

} // namespace Engine
