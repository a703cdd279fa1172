#pragma once

#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"

namespace Zarel {

// Marks the wrench model of a wrench content.
class Wrench : public Engine::Component {
    ENGINE_TYPE(Wrench)
public:
    template <class V> void Reflect(V& v) { Component::Reflect(v); }
};

} // namespace Zarel
