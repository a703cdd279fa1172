#pragma once

#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"

namespace Zarel {

// Marks a renderer or image that never blinks with its blinking parent.
class BlinkFxExclude : public Engine::Component {
    ENGINE_TYPE(BlinkFxExclude)
public:
    template <class V> void Reflect(V& v) { Component::Reflect(v); }
};

} // namespace Zarel
