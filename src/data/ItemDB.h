#pragma once

#include "platform/assets/Asset.h"
#include "platform/reflect/TypeInfo.h"

namespace Zarel {

// The item catalogue: rooms, items, parts and rarities.
class ItemDB : public Engine::Asset {
    ENGINE_TYPE(ItemDB)
public:
    template <class V> void Reflect(V&) {}
    void Init();
    bool IsInitialised() const { return initialised; }

private:
    bool initialised = false;
};

} // namespace Zarel
