#pragma once

#include "platform/reflect/TypeInfo.h"
#include "presentation/SwipeDrag.h"

namespace Zarel {

// The fingers' sideways drag of this frame (screen pixels times the sensitivity), for a
// camera that orbits with it.
class SwipeDragMoveOrbitalCamera final : public SwipeDrag {
    ENGINE_TYPE(SwipeDragMoveOrbitalCamera)
public:
    template <class V> void Reflect(V& v) { SwipeDrag::Reflect(v); }

    float Value() const { return value; }

protected:
    void Update() override;

private:
    float value = 0;
};

} // namespace Zarel
