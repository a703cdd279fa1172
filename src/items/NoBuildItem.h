#pragma once

#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"

namespace Zarel {

// Marks an item that is never built: its parts are used up where they land instead of
// entering the build area (the special contents of boxes).
class NoBuildItem : public Engine::Component {
    ENGINE_TYPE(NoBuildItem)
public:
    template <class V> void Reflect(V& v) { Component::Reflect(v); }
};

} // namespace Zarel
