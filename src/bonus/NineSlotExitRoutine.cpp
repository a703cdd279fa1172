/*
 * Leads from the bonus machine back to the level in one coroutine. The won model is moved under
 * the camera before the machine's Exit, because that ends by deactivating the machine's object
 * with everything still below it. After the waits a won item is handed to the level link and the
 * routine stops there; in the other cases it asks for the next level itself, after the wrench's
 * flight if there is one.
 */
#include "bonus/NineSlotExitRoutine.h"

#include "bonus/NineSlotMachine.h"
#include "bonus/NineSlotOverlay.h"
#include "flow/LevelLink.h"
#include "framework/UiManager.h"
#include "items/Item.h"
#include "platform/camera/Camera.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/WaitTween.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(NineSlotExitRoutine)

Engine::Routine NineSlotExitRoutine::ExecuteCo(NineSlotExitData data) {
    Base::UiManager::Instance()->HideOverlay<NineSlotOverlay>();
    Engine::Component* won = nullptr;
    if (data.machine && data.machine->TryGetBestPrizeInstance(won)) {
        if (Engine::Camera* camera = Engine::Camera::Main())
            won->transform()->SetParent(camera->transform(), true);
    }
    Engine::Ref<Engine::Component> prize = won;
    // The wrench's model is an Item too, so the cast further down cannot tell the two apart; the
    // machine's prize can.
    const bool wrench =
        data.machine && dynamic_cast<const NineSlotPrizeWrench*>(data.machine->BestPrize().get());
    if (data.machine) data.machine->Exit();
    co_await Engine::WaitSeconds(0.2f);
    if (LevelLink* link = LevelLink::Current()) link->BlendCamera("StandardCam");
    co_await Engine::WaitSeconds(0.4f);

    auto* item = dynamic_cast<Item*>(prize.Get());
    if (item && !wrench) {
        // The level mode takes it from here, as it does a completed item it keeps.
        if (LevelLink* link = LevelLink::Current()) link->CollectItem(item);
        co_return;
    }
    if (prize) co_await WrenchFlightCo(prize);
    // Reached after a wrench and also when no best prize was won.
    if (LevelLink* link = LevelLink::Current()) link->ContinueToNextLevel();
}

Engine::Routine NineSlotExitRoutine::WrenchFlightCo(Engine::Ref<Engine::Component> wrench) {
    Engine::Transform* t = wrench->transform();
    // Detached from the camera, so that camera movement does not carry the model along on its
    // flight to the world origin.
    t->SetParent(nullptr, true);
    // Awaitables holding state are named: g++ 12 destroys a temporary one twice.
    const Engine::WaitTween flight(Engine::Tweens::Sequence()
                                       .Append(Engine::Tweens::Scale(t, 0.1f, 0.5f))
                                       .Join(Engine::Tweens::Move(t, Engine::Vector3(0), 0.5f))
                                       .SetEase(Engine::Ease::InCubic)
                                       .SetLink(wrench->Life()));
    co_await flight;
    // Tested again because the model may have gone during the flight.
    if (wrench) Engine::Runtime::Current().Destroy(wrench->gameObject());
    co_await Engine::WaitSeconds(0.2f);
}

} // namespace Zarel
