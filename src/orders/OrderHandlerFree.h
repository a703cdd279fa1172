#pragma once

#include "framework/Ids.h"
#include "orders/OrderHandler.h"
#include "platform/reflect/TypeInfo.h"

#include <string>
#include <vector>

namespace Engine {
class SystemRandom;
}

namespace Zarel {

class VirtualMeta;

// The free order: the authored start parts in turn, then parts of common items.
class OrderHandlerFree : public OrderHandler {
    ENGINE_TYPE(OrderHandlerFree)
public:
    template <class V> void Reflect(V& v) { OrderHandler::Reflect(v); }

    std::vector<PuzzleDefinition> Create(const OrderData& order, int count) override;

private:
    // Parts of common items that the build area can take: items being built continue
    // in index order, and new items come while slots are free.
    std::vector<std::string> PopulateWithRandom(Engine::SystemRandom& random, int count) const;
    static bool WantsNewItem(Engine::SystemRandom& random, int open, int used);
    ItemId GetNewItem(Engine::SystemRandom& random, const ItemDB& db,
                      const VirtualMeta& meta) const;
    ItemId GetItemInBuild(Engine::SystemRandom& random, const ItemDB& db,
                          const VirtualMeta& meta) const;
    static bool CreateNeverSeen(Engine::SystemRandom& random);
    static ItemId Pick(Engine::SystemRandom& random, const std::vector<ItemId>& items);
};

} // namespace Zarel
