#pragma once

#include "platform/touch/FingerComponent.h"

namespace Engine {

// Raised for every finger that released as a tap.
class FingerTap final : public FingerScreenEvent {
    ENGINE_TYPE(FingerTap)
public:
    template <class V> void Reflect(V& v) { FingerScreenEvent::Reflect(v); }

protected:
    Event<Finger*>& Source(TouchSystem& system) override;
};

} // namespace Engine
