#pragma once

#include "platform/assets/Asset.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Ref.h"

namespace Zarel::Base {

// The base library's global settings asset. Loading one registers it when none is;
// asked for first, it searches the loaded assets with the singleton's messages.
class ZarelGlobal : public Engine::Asset {
    ENGINE_TYPE(ZarelGlobal)
public:
    template <class V> void Reflect(V&) {}
    static ZarelGlobal* Instance();
    void OnLoaded() override;

private:
    static inline Engine::Ref<ZarelGlobal> instance;
};

} // namespace Zarel::Base
