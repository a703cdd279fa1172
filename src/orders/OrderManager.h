#pragma once

#include "platform/assets/Asset.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Ref.h"

#include <map>
#include <memory>
#include <vector>

namespace Zarel {

class ItemDB;
class ItemGroupDefinition;
class OrderData;

// Which orders of box packs are on offer, by the number of orders the player has
// completed: the free one, then the free and the rare one, and from then on a cycle of
// four offers mixing room orders (for open rooms whose common or rare items are not all
// owned) with the rare and the epic order, the free order last. An order that is not
// authored is left out.
class OrderManager : public Engine::Asset {
    ENGINE_TYPE(OrderManager)
public:
    template <class V> void Reflect(V& v) {
        v("free", free);
        v("rare", rare);
        v("epic", epic);
        v("singleRoomOrderFab", singleRoomOrderFab);
        v("itemDb", itemDb);
    }

    OrderManager();
    ~OrderManager() override;

    std::vector<OrderData*> GetOrders();
    // How many room orders the offer after n completed orders holds, given the rooms
    // available for them.
    static int RoomOrderCount(int completedOrders, int roomsAvailable);
    // Whether an offer of two orders is completed with the epic order (else the rare one).
    static bool TwoOrderOfferTakesEpic(int completedOrders);

    Engine::Ref<OrderData> free;
    Engine::Ref<OrderData> rare;
    Engine::Ref<OrderData> epic;
    Engine::Ref<OrderData> singleRoomOrderFab;
    Engine::Ref<ItemDB> itemDb;

private:
    std::vector<OrderData*> CreateRandomOrders(int previousOrderCount);
    // The room order for the group, made once from the template and kept, so that a
    // button holding it stays valid.
    OrderData* CreateRoomOrder(ItemGroupDefinition* group);

    std::map<const ItemGroupDefinition*, std::unique_ptr<OrderData>> roomOrders;
};

} // namespace Zarel
