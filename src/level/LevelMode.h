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

    // Every tap on a box part is counted as correct (it did something) or not.
    void RegisterTap(bool correct);
    int CorrectTaps() const { return correctTaps; }
    int FailedTaps() const { return failedTaps; }

private:
    int enterCount = 0;
    int correctTaps = 0;
    int failedTaps = 0;
};

} // namespace Zarel
