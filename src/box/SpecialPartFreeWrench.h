#pragma once

#include "box/SpecialPartFree.h"
#include "platform/reflect/TypeInfo.h"

namespace Zarel {

// A wrench for the auto-build button: it is presented with the box's coins.
class SpecialPartFreeWrench : public SpecialPartFree {
    ENGINE_TYPE(SpecialPartFreeWrench)
public:
    template <class V> void Reflect(V& v) { Component::Reflect(v); }

protected:
    Engine::Routine ExecuteCo() override;
};

} // namespace Zarel
