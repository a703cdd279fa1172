#pragma once

#include "framework/Ids.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/TweenHandle.h"

#include <vector>

namespace Zarel {

class Item;
class Room;

// The row of rooms the player scrolls through, first room at the smallest local x.
// The catalogue numbers the rooms of the template once; the level mode shows a copy.
class House : public Engine::Component {
    ENGINE_TYPE(House)
public:
    template <class V> void Reflect(V& v) { Component::Reflect(v); }

    // Gives every room its id, item count threshold and unlock level, and readies every
    // room item as a template of that room's group.
    void InitAsFab();

    // The rooms authored active among the descendants, in hierarchy order.
    const std::vector<Engine::Ref<Room>>& Rooms();

    // Opens in the save game every room whose unlock level lies below the saved level,
    // so that a run which stopped before a room's opening finished loses nothing.
    void CheckOpenRoomsOnStartUp();
    // The room that should be open at this level; true only when it is not open yet.
    bool TryGetRoomToOpen(int level, RoomId& roomId);
    // The room opens in the save game; the routine ends a frame later.
    Engine::Routine OpenRoomCo(RoomId roomId);
    // The kept item's object goes (the save game already owns the item), and after a
    // short pause the player leaves the house view.
    Engine::Routine PlaceItemCo(Engine::Ref<Item> item);

    static constexpr float OffZ = 10;
    static constexpr float SlideSeconds = 0.3f;
    Engine::TweenHandle TweenOn();
    Engine::TweenHandle TweenOff();
    void SetOff();

private:
    std::vector<Engine::Ref<Room>> rooms;
};

} // namespace Zarel
