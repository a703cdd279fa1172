#pragma once

#include "framework/AutoEventHandler.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Zarel::Base {

class GameModeController;

class IGameMode {
public:
    virtual ~IGameMode() = default;
    virtual void Init(GameModeController* controller) = 0;
    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
    virtual void OnReset() = 0;
};

// A mode of play. Entering enables it and activates its object; exiting drops the
// listeners it registered through AddAutoEventListener, then disables it.
class GameMode : public Engine::Component, public IGameMode {
public:
    void Init(GameModeController* owner) override;
    void OnEnter() override;
    void OnExit() override;
    void OnReset() override {}

    GameModeController* Controller() const { return controller; }

protected:
    void AddAutoEventListener(Engine::Event<>& event, Engine::Action callback);
    void AddUniqueAutoEventListener(Engine::Event<>& event, Engine::Action callback);

private:
    void RemoveAllAutoEventListeners();

    GameModeController* controller = nullptr;
    std::vector<AutoEventHandler> autoEventHandlers;
};

} // namespace Zarel::Base
