#pragma once

#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"

namespace Zarel {

// A coin counter of the interface, and the kinds of coin burst that fly into one.
class CoinCounter : public Engine::Component {
    ENGINE_TYPE(CoinCounter)
public:
    enum class Coinsplosion { Normal = 0, Stream = 1, Wide = 2 };

    template <class V> void Reflect(V& v) { Component::Reflect(v); }
};

} // namespace Zarel
