#pragma once

#include "framework/BaseValue.h"
#include "framework/BaseValueListener.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Ref.h"

namespace Zarel {

class ItemBuildSlot;

// The shared channel on which a build slot is announced (tapped for auto-build or by
// one of its actions). It holds a handle, so a listener never reads a destroyed slot.
class ItemBuildSlotEvent : public Base::BaseValue<Engine::Ref<ItemBuildSlot>> {
    ENGINE_TYPE(ItemBuildSlotEvent)
};

// Relays the channel's writes to authored handlers.
class ItemBuildSlotEventListener
    : public Base::BaseValueListener<Engine::Ref<ItemBuildSlot>, ItemBuildSlotEvent> {
    ENGINE_TYPE(ItemBuildSlotEventListener)
};

} // namespace Zarel
