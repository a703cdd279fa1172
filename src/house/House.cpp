#include "house/House.h"

#include "build/Item.h"
#include "framework/MiscMath.h"
#include "house/Room.h"
#include "platform/reflect/Reflect.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(House)

namespace {
// Each room opens once the player owns about 60 % more of the previous room's items,
// unless the room names its own step.
int ItemsToOpenStep(Room& room, Room& previous) {
    if (room.ItemsToOpenOverride() > 0) return room.ItemsToOpenOverride();
    return Base::MiscMath::RoundToInt(static_cast<float>(previous.ItemCount()) * 0.6f, 1);
}
} // namespace

const std::vector<Engine::Ref<Room>>& House::Rooms() {
    if (rooms.empty())
        for (Room* room : GetComponentsInChildren<Room>(false)) rooms.emplace_back(room);
    return rooms;
}

void House::InitAsFab() {
    const auto& list = Rooms();
    int itemsToOpen = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        Room& room = *list[i];
        if (i > 0) itemsToOpen += ItemsToOpenStep(room, *list[i - 1]);
        room.InitWithId(itemsToOpen, 10 * static_cast<int>(i));
        for (const Engine::Ref<Item>& item : room.Items()) item->InitAsFab(room.Group());
    }
}

} // namespace Zarel
