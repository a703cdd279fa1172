#include "level/OpenRoomRoutine.h"

#include "house/House.h"
#include "house/Room.h"
#include "level/LevelMode.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Transform.h"
#include "platform/tween/WaitTween.h"
#include "presentation/ParticleFx.h"
#include "ui/IngamePanel.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(OpenRoomRoutine)

Engine::Routine OpenRoomRoutine::ExecuteCo(OpenRoomData data) {
    LevelMode* mode = LevelMode::Current();
    if (!mode) co_return;
    if (IngamePanel* panel = mode->IngamePanel()) panel->HideProgress();
    {
        // Awaitables holding state are named: g++ 12 destroys a temporary one twice.
        const Engine::WaitTween arriving(mode->TweenToHouse(false, false, data.room));
        co_await arriving;
    }
    House* house = mode->House();
    if (house) house->AllowScroll(false);
    co_await Engine::WaitSeconds(0.3f);
    if (house) {
        if (const Room* room = house->FindRoom(data.room))
            ParticleFx::SpawnInWorld(ParticleFx::RoomOpening(), house->transform(),
                                     room->transform()->Position());
        Engine::Routine opening = house->OpenRoomCo(data.room);
        co_await opening;
    }
    co_await Engine::WaitSeconds(0.6f);
    mode->ReturnFromHouse();
}

} // namespace Zarel
