#include "level/LevelMode.h"

#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(LevelMode)

void LevelMode::OnEnter() {
    GameMode::OnEnter();
    ++enterCount;
    Engine::Log::Info("level mode: entered");
}

void LevelMode::RegisterTap(bool correct) { ++(correct ? correctTaps : failedTaps); }

} // namespace Zarel
