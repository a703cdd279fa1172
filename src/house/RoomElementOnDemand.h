#pragma once

#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"

namespace Zarel {

// Marks an object of a room that shows only on demand (the new-room presentation
// switches these on); the room switches them off at creation.
class RoomElementOnDemand : public Engine::Component {
    ENGINE_TYPE(RoomElementOnDemand)
public:
    template <class V> void Reflect(V& v) { Component::Reflect(v); }
};

} // namespace Zarel
