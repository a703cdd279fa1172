#pragma once

#include "platform/assets/Asset.h"
#include "platform/reflect/TypeInfo.h"

namespace Zarel {

// The group of named sound effects the game plays.
class AudioSfxGroup : public Engine::Asset {
    ENGINE_TYPE(AudioSfxGroup)
public:
    template <class V> void Reflect(V&) {}
    // Makes the group's sounds playable by name.
    void Register();
    bool IsRegistered() const { return registered; }

private:
    bool registered = false;
};

} // namespace Zarel
