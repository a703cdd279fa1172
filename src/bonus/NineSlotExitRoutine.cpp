#include "bonus/NineSlotExitRoutine.h"

#include "bonus/NineSlotMachine.h"
#include "bonus/NineSlotOverlay.h"
#include "framework/UiManager.h"
#include "level/Level.h"
#include "level/LevelMode.h"
#include "platform/reflect/Reflect.h"
#include "presentation/CameraSystem.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(NineSlotExitRoutine)

Engine::Routine NineSlotExitRoutine::ExecuteCo(NineSlotExitData data) {
    Base::UiManager::Instance()->HideOverlay<NineSlotOverlay>();
    if (data.level && data.level->NineSlotMachine()) data.level->NineSlotMachine()->Exit();
    if (LevelMode* mode = LevelMode::Current(); mode && mode->CameraSystem()) mode->CameraSystem()->BlendTo("StandardCam");
    co_await Engine::WaitSeconds(0.3f);
}

} // namespace Zarel
