#pragma once

#include "platform/event/Event.h"
#include "platform/scene/Component.h"

namespace Engine {

class Finger;

// Something the player can take hold of: selected when a finger goes down over one
// of the colliders on its object or below it, deselected when that finger is
// released (or when the component is disabled). The finger stays readable through
// SelectingFinger while the deselected event runs.
class SelectableByFinger final : public Component {
    ENGINE_TYPE(SelectableByFinger)
public:
    template <class V> void Reflect(V& v) { Component::Reflect(v); }

    bool IsSelected() const { return selectingFinger != nullptr; }
    Finger* SelectingFinger() const { return selectingFinger; }

    void Select(Finger* finger);
    void Deselect();

    Event<> onSelected;
    Event<> onDeselected;

protected:
    void OnDisable() override { Deselect(); }

private:
    Finger* selectingFinger = nullptr;
    bool deselecting = false; // a deselect handler that deselects again changes nothing
};

} // namespace Engine
