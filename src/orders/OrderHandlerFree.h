#pragma once

#include <string>
#include <vector>

#include "orders/OrderHandler.h"
#include "platform/reflect/TypeInfo.h"

namespace Engine {
class SystemRandom;
}

namespace Zarel {

// The free order: the authored start parts in turn, then parts of common items.
class OrderHandlerFree : public OrderHandler {
    ENGINE_TYPE(OrderHandlerFree)
public:
    template <class V> void Reflect(V& v) { OrderHandler::Reflect(v); }

    std::vector<PuzzleDefinition> Create(const OrderData& order, int count) override;

private:
    // Parts of common items of the open rooms, the items drawn at random; each item's
    // parts follow on from the first one its build slot still lacks.
    std::vector<std::string> PopulateWithRandom(Engine::SystemRandom& random, int count) const;
};

} // namespace Zarel
