/*
 * Chooses the orders on offer from the number of completed ones. Counts 1 and 2 have fixed offers;
 * other counts go through CreateRandomOrders, which starts with the free order, adds room orders
 * and fills up with the rare and epic ones. Unset references travel through as null and are erased
 * before the offer is returned.
 */
#include "orders/OrderManager.h"

#include "catalogue/ItemDB.h"
#include "data/ItemGroupDefinition.h"
#include "framework/ArrayExtensions.h"
#include "orders/OrderData.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "save/SaveGameManager.h"

#include <algorithm>
#include <cstdint>

namespace Zarel {
ENGINE_REGISTER_ASSET(OrderManager)

OrderManager::OrderManager() = default;
// Defaulted here because destroying the room orders needs the complete OrderData, which the header
// only declares.
OrderManager::~OrderManager() = default;

namespace {
// (n - 2) remainder 4 with the sign of n - 2, computed wide so that no n overflows.
int CyclePosition(int completedOrders) {
    // For example, 5 completed orders give 3 and 6 give 0, while 0 gives -2, which RoomOrderCount
    // handles in its default case.
    return static_cast<int>((static_cast<std::int64_t>(completedOrders) - 2) % 4);
}
} // namespace

std::vector<OrderData*> OrderManager::GetOrders() {
    const int completed = SaveGameManager::Instance()->OrderCount();
    std::vector<OrderData*> offer;
    if (completed == 1) {
        offer = {free.Get()};
    } else if (completed == 2) {
        offer = {free.Get(), rare.Get()};
    } else {
        offer = CreateRandomOrders(completed);
        // The list is built with the free order first, so reversing it puts that order last. A
        // count of 0 keeps the built order.
        if (completed > 2) std::reverse(offer.begin(), offer.end());
    }
    std::erase(offer, nullptr);
    return offer;
}

// From 3 completed orders on, the wanted numbers run 1, 0, 2, 1 and repeat, each capped by the
// rooms at hand.
int OrderManager::RoomOrderCount(int completedOrders, int roomsAvailable) {
    switch (CyclePosition(completedOrders)) {
    case 3:
        return std::min(roomsAvailable, 2);
    case 2:
        return 0;
    default:
        return std::min(roomsAvailable, 1);
    }
}

bool OrderManager::TwoOrderOfferTakesEpic(int completedOrders) {
    // True for 2, 6, 10 and so on.
    return ((static_cast<std::int64_t>(completedOrders) - 2) & 3) == 0;
}

std::vector<OrderData*> OrderManager::CreateRandomOrders(int previousOrderCount) {
    std::vector<OrderData*> orders{free.Get()};
    ItemDB* db = itemDb ? itemDb.Get() : ItemDB::Game();
    std::vector<RoomId> rooms;
    // Without a database the list stays empty, so the room count is 0 and the loop below never
    // touches db.
    if (db) rooms = db->GetActiveRoomsOnlyCommonAndRare(*SaveGameManager::Instance());
    // The loop takes rooms from the front, so the shuffle decides which ones are offered.
    Base::ArrayExtensions::Shuffle(rooms);
    const int roomCount = RoomOrderCount(previousOrderCount, static_cast<int>(rooms.size()));
    for (int i = 0; i < roomCount; ++i) {
        ItemGroupDefinition* group = nullptr;
        if (db->TryGetRoomGroup(rooms[static_cast<std::size_t>(i)], group) && group)
            orders.push_back(CreateRoomOrder(group));
    }
    std::erase(orders, nullptr);
    // Nulls are erased first so that only real orders count. After 4 completed orders no room is
    // used, and both the rare and epic orders join.
    if (orders.size() <= 1) {
        orders.push_back(rare.Get());
        orders.push_back(epic.Get());
    } else if (orders.size() == 2) {
        orders.push_back(TwoOrderOfferTakesEpic(previousOrderCount) ? epic.Get() : rare.Get());
    }
    return orders;
}

OrderData* OrderManager::CreateRoomOrder(ItemGroupDefinition* group) {
    const OrderData* fab = singleRoomOrderFab.Get();
    if (!fab) {
        Engine::Log::Error("OrderManager: no room order template; no room orders are offered");
        return nullptr;
    }
    std::unique_ptr<OrderData>& order = roomOrders[group];
    if (!order) order = std::make_unique<OrderData>();
    order->CopyFrom(*fab);
    // Set after the copy, which runs on every call, so that the template's values cannot replace
    // the group's own.
    order->roomGroup = group;
    order->id = group->Title();
    order->title = group->Title() + " pack";
    order->description = "3 boxes for " + group->Title();
    return order.get();
}

} // namespace Zarel
