#pragma once

#include "platform/scene/Component.h"

namespace Zarel {

// A marker that authored boxes place where two sides meet; no rule reads it.
class SideConnection : public Engine::Component {
    ENGINE_TYPE(SideConnection)
public:
    template <class V> void Reflect(V& v) { Component::Reflect(v); }
};

} // namespace Zarel
