#pragma once

#include "orders/OrderHandler.h"
#include "platform/reflect/TypeInfo.h"

namespace Zarel {

// The free order: the authored common start parts in turn, then parts of common items,
// one of which now and then becomes a coins-and-gems content.
class OrderHandlerFree : public OrderHandler {
    ENGINE_TYPE(OrderHandlerFree)
public:
    static constexpr double CoinGemChance = 0.2;

    template <class V> void Reflect(V& v) { OrderHandler::Reflect(v); }

    std::vector<PuzzleDefinition> Create(const OrderData& order, int count) override;
};

} // namespace Zarel
