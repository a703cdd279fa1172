#pragma once

#include "framework/Ids.h"
#include "framework/ZarelRoutine.h"
#include "platform/reflect/TypeInfo.h"

namespace Zarel {

struct OpenRoomData {
    RoomId room;
};

// A new room opens: the house comes into view, the room opens, and the player is
// taken back to the level. This is the least of it that the level loop needs; the key
// overlay and the room's opening show join it with the house's own issue.
class OpenRoomRoutine : public Base::ZarelRoutine<OpenRoomData> {
    ENGINE_TYPE(OpenRoomRoutine)
public:
    template <class V> void Reflect(V& v) { Component::Reflect(v); }

protected:
    Engine::Routine ExecuteCo(OpenRoomData data) override;
};

} // namespace Zarel
