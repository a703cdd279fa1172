#include "ui/OrderOverlay.h"

#include "flow/LevelLink.h"
#include "orders/OrderManager.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "ui/OrderButton.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(OrderOverlay)

void OrderOverlay::Awake() {
    buttons = GetComponentsInChildren<OrderButton>(true);
    if (closeBtn)
        closeBtn->AddListener(Engine::Action::Bind(this, &OrderOverlay::OnCloseClicked));
    else
        Engine::Log::Error(
            "OrderOverlay: no close button is set; the screen closes only with an order");
}

// Outside the level loop the screen simply closes.
void OrderOverlay::OnCloseClicked() {
    if (LevelLink* link = LevelLink::Current())
        link->OrderClosed();
    else
        Hide();
}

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
