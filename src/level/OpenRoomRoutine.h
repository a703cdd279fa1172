#pragma once

#include "framework/Ids.h"
#include "framework/ZarelRoutine.h"
#include "platform/reflect/TypeInfo.h"

namespace Zarel {

struct OpenRoomData {
    RoomId roomId;
};

// A new room opens: the key overlay announces it and waits for the player to use the
// key, the house comes into view on the room, the room opens in the save game and drops
// its chain, and after a short pause the player is taken back to the level.
class OpenRoomRoutine : public Base::ZarelRoutine<OpenRoomData> {
    ENGINE_TYPE(OpenRoomRoutine)
public:
    template <class V> void Reflect(V& v) { Component::Reflect(v); }

protected:
    Engine::Routine ExecuteCo(OpenRoomData data) override;

private:
    // Shows the key overlay and waits until the player has closed it.
    static Engine::Routine UseKeyCo();
};

} // namespace Zarel
