#pragma once

#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "presentation/BlinkFxBase.h"

namespace Zarel {

// Lets one blink run at a time: a new blink stops the one before it.
class BlinkFxController : public Engine::Component {
    ENGINE_TYPE(BlinkFxController)
public:
    template <class V> void Reflect(V& v) { Component::Reflect(v); }

    void OnBlinkTriggered(BlinkFxBase* blink);

private:
    Engine::Ref<BlinkFxBase> activeFx;
};

} // namespace Zarel
