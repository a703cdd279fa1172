/*
 * Two coroutines that hand a finished item to the player, one through the house view and one by
 * flying it to the house button. Both go through MoveToOwnedItems, but at different moments: the
 * first calls it after the view has arrived, the second before the flight begins. The data holds
 * references that can empty during a wait, so the item is tested again before later use.
 */
#include "level/ItemToHouseRoutine.h"

#include "building/ItemBuildArea.h"
#include "framework/MiscMath.h"
#include "framework/UiManager.h"
#include "house/House.h"
#include "items/Item.h"
#include "level/Level.h"
#include "level/LevelMode.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/WaitTween.h"
#include "save/SaveGameManager.h"
#include "ui/BuildSubPanel.h"
#include "ui/HouseOverlay.h"
#include "ui/IngamePanel.h"
#include "ui/ItemCompleteOverlay.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(ItemToHouseRoutine)
ENGINE_REGISTER_COMPONENT(ItemToHouseBtnRoutine)

void ItemToHouseRoutine::MoveToOwnedItems(Item& item, Level* level) {
    // Without a level or build area there is no slot to clear, but the item is still added to the
    // save game.
    if (level && level->BuildArea()) level->BuildArea()->RemoveFullItem(item.Id());
    SaveGameManager::Instance()->AddItem(item.Id());
}

Engine::Routine ItemToHouseRoutine::ExecuteCo(ItemToHouseData data) {
    Base::UiManager& ui = *Base::UiManager::Instance();
    ui.HideOverlay<ItemCompleteOverlay>();
    LevelMode* mode = data.levelMode.Get();
    if (mode && data.item) {
        House* house = mode->House();
        // When there is no house, or it knows no room for the item, a default RoomId is passed to
        // the view.
        const std::optional<RoomId> room =
            house ? house->FindRoomId(data.item->Id()) : std::nullopt;
        // Awaitables holding state are named: g++ 12 destroys a temporary one twice.
        const Engine::WaitTween arriving(mode->TweenToHouse(false, false, room.value_or(RoomId())));
        // Hidden between building the tween and waiting on it, so that the overlay does not stay
        // up until the view has arrived.
        ui.HideOverlay<HouseOverlay>();
        co_await arriving;
    }
    co_await Engine::WaitSeconds(0.3f);
    if (data.item) MoveToOwnedItems(*data.item, data.level.Get());
}

BuildSubPanel* ItemToHouseBtnRoutine::BuildSub() {
    IngamePanel* panel = nullptr;
    if (!Base::UiManager::HasInstance() || !Base::UiManager::Instance()->TryGetCurrentPanel(panel))
        return nullptr;
    return panel->GetSubPanel<BuildSubPanel>();
}

Engine::Vector3 ItemToHouseBtnRoutine::Target() {
    const BuildSubPanel* build = BuildSub();
    return build ? Base::MiscMath::GroundPoint(build->GetHouseButtonWorldRay())
                 : Engine::Vector3(0);
}

// The item is owned before it flies, so that no quit in between loses it.
Engine::Routine ItemToHouseBtnRoutine::ExecuteCo(ItemToHouseBtnData data) {
    if (!data.item) co_return;
    ItemToHouseRoutine::MoveToOwnedItems(*data.item, data.level.Get());
    if (BuildSubPanel* build = BuildSub()) {
        build->Show();
        build->ShowHouseBtn();
    }
    Engine::Transform* t = data.item->transform();
    // Shrink and move run together for FlightSeconds, and the link to the item's life ends them if
    // the item goes first.
    const Engine::WaitTween flight(
        Engine::Tweens::Sequence()
            .Append(Engine::Tweens::Scale(t, ArrivedScale, FlightSeconds))
            .Join(Engine::Tweens::Move(t, Target(), FlightSeconds))
            .SetEase(Engine::Ease::InCubic)
            .SetLink(data.item->Life()));
    co_await flight;
    // The panel is looked up afresh, since another one may have become current during the flight.
    if (BuildSubPanel* build = BuildSub()) build->UpdateHouse();
    if (data.item) Engine::Runtime::Current().Destroy(data.item->gameObject());
    Base::UiManager::Instance()->HideOverlay<ItemCompleteOverlay>();
    co_await Engine::WaitSeconds(AfterArrivalSeconds);
}

} // namespace Zarel
