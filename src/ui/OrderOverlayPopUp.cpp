/*
 * Runs the pop-up order screen on buttons that already exist among its children. Show passes the
 * manager's orders through Offer and fills as many buttons as there are results, hiding the rest.
 * The close button is itself a purchase: it goes through the same OnOrderBought as a paid order.
 */
#include "ui/OrderOverlayPopUp.h"

#include "orders/OrderData.h"
#include "orders/OrderManager.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "ui/OrderButton.h"

#include <algorithm>

namespace Zarel {
ENGINE_REGISTER_COMPONENT(OrderOverlayPopUp)

void OrderOverlayPopUp::Awake() {
    buttons = GetComponentsInChildren<OrderButton>(true);
    if (closeBtn)
        closeBtn->AddListener(Engine::Action::Bind(this, &OrderOverlayPopUp::OnCloseClicked));
    else
        Engine::Log::Error("OrderOverlayPopUp: no close button; the free order cannot be taken");
    if (!freeOrder || !epicOrder)
        Engine::Log::Error("OrderOverlayPopUp: the free or the epic order is not set");
}

std::vector<Zarel::OrderData*>
OrderOverlayPopUp::Offer(std::vector<Zarel::OrderData*> orders) const {
    // With orders {free, A} the result is {A}; {A} alone stays as it is; {free} becomes {epic}. An
    // empty list also becomes {epic}, because all_of is true for no elements.
    if (orders.size() > 1) {
        std::erase(orders, freeOrder.Get());
    } else if (std::all_of(orders.begin(), orders.end(),
                           [this](const Zarel::OrderData* o) { return o == freeOrder.Get(); })) {
        orders = {epicOrder.Get()};
    }
    // An epic order that is not set would otherwise reach a button's Init as null.
    std::erase(orders, nullptr);
    return orders;
}

void OrderOverlayPopUp::Show() {
    OrderOverlayBase::Show();
    const std::vector<Zarel::OrderData*> orders =
        Offer(orderManager ? orderManager->GetOrders() : std::vector<Zarel::OrderData*>());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const bool offered = i < orders.size();
        buttons[i]->gameObject()->SetActive(offered);
        if (offered) buttons[i]->Init(orders[i]);
    }
}

// Closing takes the free order at no cost.
void OrderOverlayPopUp::OnCloseClicked() {
    Zarel::OrderData* order = freeOrder.Get();
    // Without a free order the click has no effect, and onOrderFilled is not raised.
    if (!order) return;
    OnOrderBought(order->containerFab.Get(), order, order->GetPuzzles(OrderButton::BoxesPerOrder));
}

} // namespace Zarel
