#pragma once

#include "platform/touch/FingerComponent.h"

namespace Engine {

// Raised for every finger that goes down.
class FingerDown final : public FingerScreenEvent {
    ENGINE_TYPE(FingerDown)
public:
    template <class V> void Reflect(V& v) { FingerScreenEvent::Reflect(v); }

protected:
    Event<Finger*>& Source(TouchSystem& system) override;
};

} // namespace Engine
