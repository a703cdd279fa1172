#pragma once

#include "framework/BaseValue.h"
#include "framework/BaseValueListener.h"
#include "framework/Ids.h"
#include "platform/reflect/TypeInfo.h"

namespace Zarel {

// The shared channel on which a room is announced (opened).
class RoomEvent : public Base::BaseValue<RoomId> {
    ENGINE_TYPE(RoomEvent)
};

// Relays the channel's writes to authored handlers.
class RoomEventListener : public Base::BaseValueListener<RoomId, RoomEvent> {
    ENGINE_TYPE(RoomEventListener)
};

} // namespace Zarel
