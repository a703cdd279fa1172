/*
 * Switches a game mode on and off and undoes its event subscriptions on exit. Adding a listener
 * records the event and callback beside the real subscription, and OnExit walks those records to
 * unsubscribe. The records hold plain event pointers, so an event must live until then.
 */
#include "framework/GameMode.h"

#include "platform/scene/GameObject.h"

#include <algorithm>

namespace Zarel::Base {

void GameMode::Init(GameModeController* owner) {
    controller = owner;
    // A second Init forgets the old list without unsubscribing it.
    autoEventHandlers.clear();
}

void GameMode::OnEnter() {
    SetEnabled(true);
    gameObject()->SetActive(true);
}

void GameMode::OnExit() {
    RemoveAllAutoEventListeners();
    SetEnabled(false);
    gameObject()->SetActive(false);
}

void GameMode::AddAutoEventListener(Engine::Event<>& event, Engine::Action callback) {
    // Records a copy before the callback is moved away, since removal needs an equal one.
    autoEventHandlers.push_back({&event, callback});
    event.AddListener(std::move(callback));
}

void GameMode::AddUniqueAutoEventListener(Engine::Event<>& event, Engine::Action callback) {
    // Compares with this mode's own records only; listeners added to the event directly go
    // unnoticed.
    const AutoEventHandler pair{&event, callback};
    if (std::find(autoEventHandlers.begin(), autoEventHandlers.end(), pair) !=
        autoEventHandlers.end())
        return;
    AddAutoEventListener(event, std::move(callback));
}

void GameMode::RemoveAllAutoEventListeners() {
    for (AutoEventHandler& h : autoEventHandlers)
        h.event->RemoveListener(h.callback);
    autoEventHandlers.clear();
}

} // namespace Zarel::Base
