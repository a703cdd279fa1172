#pragma once

#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"

namespace Zarel {

// The bonus machine the player reaches with full tokens. It shows on Enter, spends all
// the tokens when a game starts (and shows the overlay's way back), and hides on Exit.
class NineSlotMachine : public Engine::Component {
    ENGINE_TYPE(NineSlotMachine)
public:
    enum class State { Ready = 0, Running = 1, Off = 2 };

    template <class V> void Reflect(V& v) { Component::Reflect(v); }

    void Enter();
    void StartGame();
    void Exit();

    State CurrentState() const { return currentState; }

protected:
    void Awake() override;

private:
    State currentState = State::Off;
};

} // namespace Zarel
