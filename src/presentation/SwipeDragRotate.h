#pragma once

#include "platform/reflect/TypeInfo.h"
#include "presentation/SwipeDrag.h"

namespace Zarel {

// Turns its own transform about its up axis by the fingers' sideways drag, every frame
// (degrees per screen pixel).
class SwipeDragRotate final : public SwipeDrag {
    ENGINE_TYPE(SwipeDragRotate)
public:
    template <class V> void Reflect(V& v) { SwipeDrag::Reflect(v); }

protected:
    void Update() override;
};

} // namespace Zarel
