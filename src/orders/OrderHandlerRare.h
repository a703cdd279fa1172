#pragma once

#include "orders/OrderHandler.h"
#include "platform/reflect/TypeInfo.h"

namespace Zarel {

// The rare order: three boxes, the authored rare start parts in turn, then parts of
// rare items played forward on the build area.
class OrderHandlerRare : public OrderHandler {
    ENGINE_TYPE(OrderHandlerRare)
public:
    static constexpr int Positions = 3;

    template <class V> void Reflect(V& v) { OrderHandler::Reflect(v); }

    std::vector<PuzzleDefinition> Create(const OrderData& order, int count) override;
};

} // namespace Zarel
