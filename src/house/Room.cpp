#include "house/Room.h"

#include "data/ItemGroupDefinition.h"
#include "items/Item.h"
#include "platform/reflect/Reflect.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(Room)

void Room::InitWithId(int itemsToOpen, int unlocksOn) {
    id = RoomId(gameObject()->Name());
    totalItemsToOpen = itemsToOpen;
    unlocksOnLevel = unlocksOn;
}

const std::vector<Engine::Ref<Item>>& Room::Items() {
    if (items.empty())
        for (Item* item : GetComponentsInChildren<Item>(true))
            items.emplace_back(item);
    return items;
}

Item* Room::GetItem(const ItemId& itemId) {
    for (const Engine::Ref<Item>& item : Items())
        if (item && item->Id() == itemId) return item.Get();
    return nullptr;
}

} // namespace Zarel
