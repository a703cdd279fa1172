/*
 * Keeps a map from concrete class to game mode and switches the current one. Awake fills it from
 * the authored list and leaves each registered mode exited, so none is current until the first
 * GoTo. GoTo looks up the exact class, so asking for a base class finds nothing and changes
 * nothing.
 */
#include "framework/GameModeController.h"

#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"

#include <string>

namespace Zarel::Base {

ENGINE_REGISTER_COMPONENT(GameModeController)

void GameModeController::Awake() {
    gameModes.clear();
    for (const Engine::Ref<GameMode>& ref : gameModeList) {
        GameMode* mode = ref.Get();
        if (!mode) {
            Engine::Log::Error("GameModeController: a listed game mode is missing");
            continue;
        }
        // The typeid of the dereferenced pointer is the object's real class, not GameMode, which
        // keeps different modes under different keys.
        const auto [it, added] = gameModes.emplace(std::type_index(typeid(*mode)), mode);
        if (!added) {
            Engine::Log::Error(
                std::string(
                    "GameModeController: a game mode of this class is already registered: ") +
                mode->gameObject()->Name());
            return;
        }
        mode->Init(this);
        mode->OnExit();
    }
}

void GameModeController::GoTo(std::type_index type) {
    auto it = gameModes.find(type);
    if (it == gameModes.end()) return;
    GameMode* next = it->second;
    if (next == currentGameMode) {
        next->OnReset();
        return;
    }
    next->OnEnter();
    if (currentGameMode) currentGameMode->OnExit();
    // Assigned last, so during both calls above CurrentGameMode still answers the old mode.
    currentGameMode = next;
}

void GameModeController::ReportMissing(const char* typeName) {
    Engine::Log::Error(std::string("GameModeController: no game mode registered of class ") +
                       typeName);
}

} // namespace Zarel::Base
