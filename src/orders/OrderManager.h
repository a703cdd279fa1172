#pragma once

#include <vector>

#include "platform/assets/Asset.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Ref.h"

namespace Zarel {

class OrderData;

// Which orders of box packs are on offer. This is the least of it that the level loop
// needs: the free order, with the rare and the epic one beside it once they are
// authored; the offer's cycle and the room orders join it with the orders' own issue.
class OrderManager : public Engine::Asset {
    ENGINE_TYPE(OrderManager)
public:
    template <class V> void Reflect(V& v) {
        v("free", free);
        v("rare", rare);
        v("epic", epic);
    }

    std::vector<OrderData*> GetOrders() const;

    Engine::Ref<OrderData> free;
    Engine::Ref<OrderData> rare;
    Engine::Ref<OrderData> epic;
};

} // namespace Zarel
