#pragma once

#include <vector>

#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Zarel {

class Room;

// The row of rooms the player scrolls through, first room at the smallest local x.
// The catalogue numbers the rooms of the template once; the level mode shows a copy.
class House : public Engine::Component {
    ENGINE_TYPE(House)
public:
    template <class V> void Reflect(V& v) { Component::Reflect(v); }

    // Gives every room its id, item count threshold and unlock level, and readies every
    // room item as a template of that room's group.
    void InitAsFab();

    // The active rooms among the descendants, in hierarchy order.
    const std::vector<Engine::Ref<Room>>& Rooms();

private:
    std::vector<Engine::Ref<Room>> rooms;
};

} // namespace Zarel
