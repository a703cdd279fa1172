#include "bonus/NineSlotExitRoutine.h"

#include "bonus/NineSlotMachine.h"
#include "bonus/NineSlotOverlay.h"
#include "flow/LevelLink.h"
#include "framework/UiManager.h"
#include "platform/reflect/Reflect.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(NineSlotExitRoutine)

Engine::Routine NineSlotExitRoutine::ExecuteCo(NineSlotExitData data) {
    Base::UiManager::Instance()->HideOverlay<NineSlotOverlay>();
    if (data.machine) data.machine->Exit();
    if (LevelLink* link = LevelLink::Current()) link->BlendCamera("StandardCam");
    co_await Engine::WaitSeconds(0.3f);
}

} // namespace Zarel
