#pragma once

#include "framework/BaseValue.h"
#include "framework/BaseValueListener.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Ref.h"

namespace Zarel {

class BoxSide;

// The shared channel on which a box side is announced. It holds a handle, so a listener
// never reads a destroyed side.
class BoxSideEvent : public Base::BaseValue<Engine::Ref<BoxSide>> {
    ENGINE_TYPE(BoxSideEvent)
};

// Relays the channel's writes to authored handlers.
class BoxSideEventListener : public Base::BaseValueListener<Engine::Ref<BoxSide>, BoxSideEvent> {
    ENGINE_TYPE(BoxSideEventListener)
};

} // namespace Zarel
