#pragma once

#include "flow/GameState.h"
#include "framework/BaseValue.h"
#include "framework/BaseValueListener.h"
#include "platform/reflect/TypeInfo.h"

namespace Zarel {

// The level's state, shared by everything that reacts to it.
class GameStateValue : public Base::BaseValue<GameState> {
    ENGINE_TYPE(GameStateValue)
};

// Relays the level's state to authored handlers (the puzzle sub-panel's tutorials).
class GameStateListener : public Base::BaseValueListener<GameState, GameStateValue> {
    ENGINE_TYPE(GameStateListener)
};

} // namespace Zarel
