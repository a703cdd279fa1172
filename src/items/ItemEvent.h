#pragma once

#include "framework/BaseValue.h"
#include "framework/BaseValueListener.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Ref.h"

namespace Zarel {

class Item;

// The shared channel on which an item is announced (collected or sold). It holds a
// handle, so a listener that keeps the value never reads a destroyed item.
class ItemEvent : public Base::BaseValue<Engine::Ref<Item>> {
    ENGINE_TYPE(ItemEvent)
};

// Relays the channel's writes to authored handlers.
class ItemEventListener : public Base::BaseValueListener<Engine::Ref<Item>, ItemEvent> {
    ENGINE_TYPE(ItemEventListener)
};

} // namespace Zarel
