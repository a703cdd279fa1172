#pragma once

#include "orders/OrderHandler.h"
#include "platform/reflect/TypeInfo.h"

namespace Zarel {

// A room order: three boxes for the items of one room group, two common positions and
// one rare, continuing the room's items in the build area or bringing new ones.
class OrderHandlerSingleRoom : public OrderHandler {
    ENGINE_TYPE(OrderHandlerSingleRoom)
public:
    static constexpr int Positions = 3;
    static constexpr double CoinGemChance = 0.1;

    template <class V> void Reflect(V& v) { OrderHandler::Reflect(v); }

    std::vector<PuzzleDefinition> Create(const OrderData& order, int count) override;
};

} // namespace Zarel
