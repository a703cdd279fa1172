/*
 * Hands the filling of an order to its handler, copies orders field by field and settles which
 * price applies.
 */
#include "orders/OrderData.h"

#include "data/ItemGroupDefinition.h"
#include "data/ItemRarity.h"
#include "orders/OrderHandler.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"

namespace Zarel {
ENGINE_REGISTER_ASSET(OrderData)

std::vector<PuzzleDefinition> OrderData::GetPuzzles(int count) const {
    // Callers get an empty list here, not a failure.
    if (!handler) {
        Engine::Log::Error("Order " + id + " has no handler to fill it");
        return {};
    }
    return handler->Create(*this, count);
}

// The fields are listed by hand, so a new one must be added here as well as in Reflect.
void OrderData::CopyFrom(const OrderData& other) {
    id = other.id;
    title = other.title;
    description = other.description;
    paymentOption = other.paymentOption;
    price = other.price;
    roomGroup = other.roomGroup;
    rarity = other.rarity;
    containerFab = other.containerFab;
    handler = other.handler;
}

int OrderData::GetPrice() const {
    return roomGroup ? roomGroup->GetPackPrice() : price;
}

} // namespace Zarel
