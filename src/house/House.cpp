#include "house/House.h"

#include "flow/LevelLink.h"
#include "framework/MiscMath.h"
#include "house/Room.h"
#include "items/Item.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/tween/TransformTweens.h"
#include "save/SaveGameManager.h"

#include <algorithm>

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

// Active as authored below the house, whether or not the house itself is on screen:
// the level mode keeps its copy switched off most of the time.
const std::vector<Engine::Ref<Room>>& House::Rooms() {
    if (!rooms.empty()) return rooms;
    for (Room* room : GetComponentsInChildren<Room>(true)) {
        bool active = true;
        for (Engine::Transform* t = room->transform(); active && t != transform(); t = t->Parent())
            active = t->gameObject()->ActiveSelf();
        if (active) rooms.emplace_back(room);
    }
    return rooms;
}

void House::InitAsFab() {
    const auto& list = Rooms();
    int itemsToOpen = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        Room& room = *list[i];
        if (i > 0) itemsToOpen += ItemsToOpenStep(room, *list[i - 1]);
        room.InitWithId(itemsToOpen, 10 * static_cast<int>(i));
        for (const Engine::Ref<Item>& item : room.Items())
            item->InitAsFab(room.Group());
    }
}

void House::CheckOpenRoomsOnStartUp() {
    SaveGameManager* save = SaveGameManager::Instance();
    const int level = save->Level();
    for (const Engine::Ref<Room>& room : Rooms())
        if (room && room->UnlocksOnLevel() < level && !room->Id().IsEmpty())
            save->AddRoom(room->Id());
}

bool House::TryGetRoomToOpen(int level, RoomId& roomId) {
    std::vector<Room*> byUnlockLevel;
    for (const Engine::Ref<Room>& room : Rooms())
        if (room) byUnlockLevel.push_back(room.Get());
    std::stable_sort(byUnlockLevel.begin(), byUnlockLevel.end(), [](const Room* a, const Room* b) {
        return a->UnlocksOnLevel() < b->UnlocksOnLevel();
    });
    const Room* due = nullptr;
    for (const Room* room : byUnlockLevel)
        if (room->UnlocksOnLevel() < level) due = room;
    if (!due || due->Id().IsEmpty()) return false;
    roomId = due->Id();
    return !SaveGameManager::Instance()->IsRoomOpen(roomId);
}

Engine::Routine House::OpenRoomCo(RoomId roomId) {
    SaveGameManager::Instance()->AddRoom(roomId);
    co_await Engine::NextFrame();
}

Engine::Routine House::PlaceItemCo(Engine::Ref<Item> item) {
    if (item) Engine::Runtime::Current().Destroy(item->gameObject());
    co_await Engine::WaitSeconds(0.3f);
    if (LevelLink* link = LevelLink::Current()) link->ReturnFromHouse();
}

Engine::TweenHandle House::TweenOn() {
    gameObject()->SetActive(true);
    return Engine::Tweens::MoveZ(transform(), 0, SlideSeconds).SetEase(Engine::Ease::OutSine);
}

Engine::TweenHandle House::TweenOff() {
    return Engine::Tweens::MoveZ(transform(), OffZ, SlideSeconds)
        .SetEase(Engine::Ease::OutSine)
        .OnComplete([this] { gameObject()->SetActive(false); });
}

void House::SetOff() {
    Engine::Vector3 position = transform()->Position();
    position.z = OffZ;
    transform()->SetPosition(position);
    gameObject()->SetActive(false);
}

} // namespace Zarel
