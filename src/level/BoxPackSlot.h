#pragma once

#include "data/PuzzleDefinition.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Zarel {

class Box;

// One place on the box pack's tray: the box of one puzzle rides here until the pack
// hands it to the queue.
class BoxPackSlot : public Engine::Component {
    ENGINE_TYPE(BoxPackSlot)
public:
    template <class V> void Reflect(V& v) { Component::Reflect(v); }

    // The puzzle's box, with its part inside, standing on the slot.
    void Init(const PuzzleDefinition& puzzle);
    bool HasBox() const { return static_cast<bool>(box); }
    // The box leaves the slot (it stays where it is in the scene).
    Zarel::Box* RemoveBox();
    Zarel::Box* Box() const { return box.Get(); }

private:
    Engine::Ref<Zarel::Box> box;
};

} // namespace Zarel
