#pragma once

#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"

namespace Zarel {

// The bonus machine the player reaches with full tokens. This is the least of it that
// the level loop needs: it drops in, takes the tokens when a game starts and leaves
// again; the nine slots, their prizes and the best prize's case join it with the
// machine's own issue.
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
