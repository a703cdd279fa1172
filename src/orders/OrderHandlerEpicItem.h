#pragma once

#include "orders/OrderHandler.h"
#include "platform/reflect/TypeInfo.h"

namespace Zarel {

// The epic order: one whole item of the order's rarity, one box per part, preferably
// one the player does not own.
class OrderHandlerEpicItem : public OrderHandler {
    ENGINE_TYPE(OrderHandlerEpicItem)
public:
    template <class V> void Reflect(V& v) { OrderHandler::Reflect(v); }

    std::vector<PuzzleDefinition> Create(const OrderData& order, int count) override;
};

} // namespace Zarel
