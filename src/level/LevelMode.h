#pragma once

#include "framework/GameMode.h"
#include "platform/reflect/TypeInfo.h"

namespace Zarel {

// The game's one mode: the level loop.
class LevelMode : public Base::GameMode {
    ENGINE_TYPE(LevelMode)
public:
    template <class V> void Reflect(V& v) { Component::Reflect(v); }
    void OnEnter() override;
    int EnterCount() const { return enterCount; }

private:
    int enterCount = 0;
};

} // namespace Zarel
