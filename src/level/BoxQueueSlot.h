#pragma once

#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Zarel {

class Box;

// The holder of one waiting box in the queue; the box is its only child.
class BoxQueueSlot : public Engine::Component {
    ENGINE_TYPE(BoxQueueSlot)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("box", box);
    }

    Zarel::Box* Box() const { return box.Get(); }
    // The box becomes the slot's child, sitting exactly on it.
    void SetBox(Zarel::Box* newBox);
    // The box leaves the slot (it stays where it is in the scene).
    Zarel::Box* RemoveBox();
    bool IsEmpty() const { return !box; }

private:
    Engine::Ref<Zarel::Box> box;
};

} // namespace Zarel
