#pragma once

#include "platform/event/Event.h"

namespace Zarel::Base {

// An event and a callback subscribed to it, kept so the subscription can be undone.
// Two records are equal when they name the same event object and an equal callback.
struct AutoEventHandler {
    Engine::Event<>* event;
    Engine::Action callback;

    friend bool operator==(const AutoEventHandler& a, const AutoEventHandler& b) {
        return a.event == b.event && a.callback == b.callback;
    }
};

} // namespace Zarel::Base
