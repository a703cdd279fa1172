#pragma once

#include "framework/BaseValue.h"
#include "framework/BaseValueListener.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Transform.h"

namespace Zarel {

// The object a tap hint points at: written to show the hint there, or to hide it.
class TapTutorialEvent : public Base::BaseValue<Engine::Transform*> {
    ENGINE_TYPE(TapTutorialEvent)
};

// Relays a tap hint's object to authored handlers (the finger of the puzzle sub-panel).
class TapTutorialEventListener
    : public Base::BaseValueListener<Engine::Transform*, TapTutorialEvent> {
    ENGINE_TYPE(TapTutorialEventListener)
};

} // namespace Zarel
