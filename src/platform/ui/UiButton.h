#pragma once

#include "platform/event/Event.h"
#include "platform/ui/UiSelectable.h"

namespace Engine {

// Runs its click listeners when a finger that went down on it comes up on it, as long
// as it is interactable.
class UiButton : public UiSelectable {
    ENGINE_TYPE(UiButton)
public:
    template <class V> void Reflect(V& v) { UiSelectable::Reflect(v); }

    void Click() override;

    Event<> onClick;
};

} // namespace Engine
