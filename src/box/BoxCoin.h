#pragma once

#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"

namespace Zarel {

// Marks the coin model of a coin-gem template.
class BoxCoin : public Engine::Component {
    ENGINE_TYPE(BoxCoin)
public:
    template <class V> void Reflect(V& v) { Component::Reflect(v); }
};

} // namespace Zarel
