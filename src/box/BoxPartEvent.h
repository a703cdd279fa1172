#pragma once

#include "framework/BaseValue.h"
#include "framework/BaseValueListener.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Ref.h"

namespace Zarel {

class BoxPart;

// The shared channel on which a box part announces that it starts its one action
// (fold, rip, cut); the level counts folds on it. It holds a handle, so a listener
// that keeps the value never reads a destroyed part.
class BoxPartEvent : public Base::BaseValue<Engine::Ref<BoxPart>> {
    ENGINE_TYPE(BoxPartEvent)
};

// Relays the channel's writes to authored handlers.
class BoxPartEventListener : public Base::BaseValueListener<Engine::Ref<BoxPart>, BoxPartEvent> {
    ENGINE_TYPE(BoxPartEventListener)
};

} // namespace Zarel
