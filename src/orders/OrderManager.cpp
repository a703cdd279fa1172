#include "orders/OrderManager.h"

#include "orders/OrderData.h"
#include "platform/reflect/Reflect.h"
#include "save/SaveGameManager.h"

namespace Zarel {
ENGINE_REGISTER_ASSET(OrderManager)

std::vector<OrderData*> OrderManager::GetOrders() const {
    const int completed = SaveGameManager::Instance()->OrderCount();
    std::vector<OrderData*> offer;
    if (completed == 1)
        offer = {free.Get()};
    else if (completed == 2)
        offer = {free.Get(), rare.Get()};
    else if (completed > 2)
        offer = {epic.Get(), rare.Get(), free.Get()}; // the free order comes last
    else
        offer = {free.Get(), rare.Get(), epic.Get()};
    std::erase(offer, nullptr);
    return offer;
}

} // namespace Zarel
