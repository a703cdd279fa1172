/*
 * Plays a room opening as one coroutine in which each stage is awaited before the next starts.
 * LevelMode supplies the camera move, the house and the way back, so without a current one nothing
 * happens. A missing key overlay or house skips only its own stage.
 */
#include "level/OpenRoomRoutine.h"

#include "framework/UiManager.h"
#include "house/House.h"
#include "house/Room.h"
#include "level/LevelMode.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Transform.h"
#include "platform/tween/WaitTween.h"
#include "presentation/ParticleFx.h"
#include "ui/IngamePanel.h"
#include "ui/KeyOverlay.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(OpenRoomRoutine)

Engine::Routine OpenRoomRoutine::UseKeyCo() {
    Base::UiManager& ui = *Base::UiManager::Instance();
    if (!ui.ShowOverlay<KeyOverlay>()) {
        Engine::Log::Error("OpenRoomRoutine: no key overlay; the room opens without it");
        co_return;
    }
    // Checked once a frame; the overlay going inactive is what ends the key step.
    while (ui.IsOverlayActive<KeyOverlay>())
        co_await Engine::NextFrame();
}

Engine::Routine OpenRoomRoutine::ExecuteCo(OpenRoomData data) {
    LevelMode* mode = LevelMode::Current();
    if (!mode) co_return;
    if (IngamePanel* panel = mode->IngamePanel()) panel->HideProgress();
    {
        Engine::Routine key = UseKeyCo();
        co_await key;
    }
    {
        // Awaitables holding state are named: g++ 12 destroys a temporary one twice.
        const Engine::WaitTween arriving(mode->TweenToHouse(false, false, data.roomId));
        // With both flags false the tween ends without ShowHouseUi, so the back button and
        // scrolling stay off while the room opens.
        co_await arriving;
    }
    House* house = mode->House();
    if (house) house->AllowScroll(false);
    co_await Engine::WaitSeconds(0.3f);
    if (house) {
        if (const Room* room = house->FindRoom(data.roomId))
            ParticleFx::SpawnInWorld(ParticleFx::RoomOpening(), house->transform(),
                                     room->transform()->Position());
        Engine::Routine opening = house->OpenRoomCo(data.roomId);
        co_await opening;
    }
    co_await Engine::WaitSeconds(0.6f);
    // Only starts the way back: the next level follows from that tween's own callback.
    mode->ReturnFromHouse();
}

} // namespace Zarel
