#pragma once

#include "box/SpecialPartFree.h"
#include "platform/reflect/TypeInfo.h"

namespace Zarel {

// The bomb of a time-challenge box.
class SpecialPartFreeBomb : public SpecialPartFree {
    ENGINE_TYPE(SpecialPartFreeBomb)
public:
    template <class V> void Reflect(V& v) { Component::Reflect(v); }

protected:
    Engine::Routine ExecuteCo() override;
};

} // namespace Zarel
