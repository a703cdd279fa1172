#pragma once

#include "framework/Ids.h"
#include "framework/ZarelRoutine.h"
#include "platform/reflect/TypeInfo.h"

namespace Zarel {

struct OpenRoomData {
    RoomId room;
};

// A new room opens: the house comes into view, the room opens in the save game, and
// after a short pause the player is taken back to the level.
class OpenRoomRoutine : public Base::ZarelRoutine<OpenRoomData> {
    ENGINE_TYPE(OpenRoomRoutine)
public:
    template <class V> void Reflect(V& v) { Component::Reflect(v); }

protected:
    Engine::Routine ExecuteCo(OpenRoomData data) override;
};

} // namespace Zarel
