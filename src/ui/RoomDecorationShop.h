#pragma once

#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <vector>

namespace Zarel {

class Room;
class RoomDecorationShopOption;

// The three decoration styles of the room in the middle of the house view: use one
// that is open, or buy one once (coins or a rewarded video) and use it at once.
class RoomDecorationShop : public Engine::Component {
    ENGINE_TYPE(RoomDecorationShop)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("option0", option0);
        v("option1", option1);
        v("option2", option2);
    }

    void SetRoom(Room* room);
    Room* CurrentRoom() const { return currentRoom.Get(); }
    RoomDecorationShopOption* Option(int index) const;

protected:
    void Awake() override;

private:
    void Use(RoomDecorationShopOption* option);
    void Bought(RoomDecorationShopOption* option);

    Engine::Ref<RoomDecorationShopOption> option0;
    Engine::Ref<RoomDecorationShopOption> option1;
    Engine::Ref<RoomDecorationShopOption> option2;
    std::vector<Engine::Ref<RoomDecorationShopOption>> allOptions;
    Engine::Ref<Room> currentRoom;
};

} // namespace Zarel
