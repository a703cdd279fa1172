#pragma once

#include "platform/assets/Asset.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Ref.h"

#include <vector>

namespace Zarel {

class OrderData;

// Which orders of box packs are on offer, by the number of orders the player has
// completed: all three before the first, then the free one, then the free and the rare
// one, and from then on the epic, the rare and the free one. An order that is not
// authored is left out.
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
