#pragma once

#include "box/SpecialPartFree.h"
#include "platform/reflect/TypeInfo.h"

namespace Zarel {

// Coins and gems: the content of a box whose part cannot be built.
class SpecialPartFreeCoinGems : public SpecialPartFree {
    ENGINE_TYPE(SpecialPartFreeCoinGems)
public:
    template <class V> void Reflect(V& v) { Component::Reflect(v); }

protected:
    Engine::Routine ExecuteCo() override;
};

} // namespace Zarel
