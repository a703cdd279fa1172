#pragma once

#include "platform/assets/Asset.h"
#include "platform/reflect/TypeInfo.h"

namespace Zarel {

// The box catalogue. Its templates and draws arrive with the box catalogue itself;
// start-up already initialises it.
class BoxDB : public Engine::Asset {
    ENGINE_TYPE(BoxDB)
public:
    template <class V> void Reflect(V&) {}
    void Init();
    bool IsInitialised() const { return initialised; }

private:
    bool initialised = false;
};

} // namespace Zarel
