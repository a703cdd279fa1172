#include "ui/OrderOverlay.h"

#include "orders/OrderManager.h"
#include "platform/reflect/Reflect.h"
#include "ui/OrderButton.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(OrderOverlay)

void OrderOverlay::Awake() { buttons = GetComponentsInChildren<OrderButton>(true); }

void OrderOverlay::Show() {
    OrderOverlayBase::Show();
    const std::vector<Zarel::OrderData*> orders =
        orderManager ? orderManager->GetOrders() : std::vector<Zarel::OrderData*>();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const bool offered = i < orders.size();
        buttons[i]->gameObject()->SetActive(offered);
        if (offered) buttons[i]->Init(orders[i]);
    }
}

} // namespace Zarel
