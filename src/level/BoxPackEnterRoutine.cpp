#include "level/BoxPackEnterRoutine.h"

#include "level/Level.h"
#include "level/LevelMode.h"
#include "platform/reflect/Reflect.h"
#include "presentation/CameraSystem.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(BoxPackEnterRoutine)

Engine::Routine BoxPackEnterRoutine::ExecuteCo(BoxPackEnterData data) {
    if (data.level) data.level->AddToQueue(Level::SavedBacklog());
    co_await Engine::WaitSeconds(0.5f);
    if (LevelMode* mode = LevelMode::Current(); mode && mode->CameraSystem())
        mode->CameraSystem()->BlendTo("StandardCam");
    co_await Engine::WaitSeconds(0.7f);
}

} // namespace Zarel
