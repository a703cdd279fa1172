#pragma once

#include "framework/GameMode.h"
#include "platform/reflect/FieldVisitors.h"
#include "platform/scene/Ref.h"

#include <map>
#include <typeindex>
#include <vector>

namespace Zarel::Base {

// Registers the authored game modes and switches between them. A switch enters the
// new mode before it leaves the old one; going to the current mode only resets it.
class GameModeController : public Engine::Component {
    ENGINE_TYPE(GameModeController)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("gameModeList", gameModeList);
    }

    template <class T> void GoTo() { GoTo(std::type_index(typeid(T))); }

    template <class T> T* GetGameMode() const {
        auto it = gameModes.find(std::type_index(typeid(T)));
        if (it == gameModes.end()) {
            ReportMissing(typeid(T).name());
            return nullptr;
        }
        return dynamic_cast<T*>(it->second);
    }

    template <class T> bool TryGetCurrentGameMode(T*& mode) const {
        mode = dynamic_cast<T*>(currentGameMode);
        return mode != nullptr;
    }

    GameMode* CurrentGameMode() const { return currentGameMode; }

protected:
    void Awake() override;

private:
    void GoTo(std::type_index type);
    static void ReportMissing(const char* typeName);

    std::vector<Engine::Ref<GameMode>> gameModeList;
    std::map<std::type_index, GameMode*> gameModes;
    GameMode* currentGameMode = nullptr;
};

} // namespace Zarel::Base
