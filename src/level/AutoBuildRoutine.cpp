/*
 * Plays the two endings of an auto-build as coroutines: the item is hung under the level, rises,
 * and then gets its missing parts on the completion overlay. The standard routine waits for the
 * rise itself, while the other starts the rise and waits for the freed part's flight instead. Both
 * finish in CompleteOnOverlayCo. Handles are tested again after the waits, since an object can be
 * destroyed while a coroutine is suspended.
 */
#include "level/AutoBuildRoutine.h"

#include "building/ItemBuildArea.h"
#include "building/ItemBuildSlot.h"
#include "framework/UiManager.h"
#include "items/Item.h"
#include "items/ItemPart.h"
#include "level/BoxQueue.h"
#include "level/Level.h"
#include "platform/audio/Audio.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/WaitTween.h"
#include "ui/IngamePanel.h"
#include "ui/ItemCompleteOverlay.h"

#include <string>
#include <vector>

namespace Zarel {
ENGINE_REGISTER_COMPONENT(AutoBuildStandardRoutine)
ENGINE_REGISTER_COMPONENT(AutoBuildPlacePartRoutine)

namespace {
constexpr float BeforeRiseSeconds = 0.3f;
constexpr float BeforeOverlaySeconds = 0.1f;
constexpr float AfterFlyInSeconds = 0.2f;
constexpr float AfterRarityTagSeconds = 0.3f;

std::vector<std::string> HiddenPartIds(Item& item) {
    // The ids are gathered before any part is shown, so the loop that shows them runs over a fixed
    // list.
    std::vector<std::string> hidden;
    for (const std::string& id : item.GetPartIds())
        if (!item.PartIsActive(id)) hidden.push_back(id);
    return hidden;
}
} // namespace

Engine::Routine AutoBuildStandardRoutine::ExecuteCo(AutoBuildStandardData data) {
    if (!data.item || !data.level) co_return;
    data.item->transform()->SetParent(data.level->transform(), true);
    co_await Engine::WaitSeconds(BeforeRiseSeconds);
    if (!data.item || !data.level) co_return;
    const Engine::WaitTween rising(data.level->PresentItemSequence(*data.item, true));
    co_await rising;
    co_await Engine::WaitSeconds(BeforeOverlaySeconds);
    co_await CompleteOnOverlayCo(data.item);
}

// The build buttons step aside as they do for an item completed by a box's part.
Engine::Routine AutoBuildStandardRoutine::CompleteOnOverlayCo(Engine::Ref<Item> item) {
    if (!item) co_return;
    IngamePanel* panel = nullptr;
    if (Base::UiManager::Instance()->TryGetCurrentPanel(panel)) panel->HideAllSubPanels();
    const Engine::Ref<ItemCompleteOverlay> overlay =
        Base::UiManager::Instance()->ShowOverlay<ItemCompleteOverlay>();
    if (overlay) overlay->SetItemInstance(item.Get());
    Engine::Transform* t = item->transform();
    // Read once, before the first pop, so an enlarged size never becomes the base of the next pop.
    // An item at scale 0.5 jumps to 0.65 with each part and shrinks back to 0.5 in 0.24 seconds.
    const Engine::Vector3 scale = t->LocalScale();
    for (const std::string& partId : HiddenPartIds(*item)) {
        // The previous pass ended in a wait that the item may not have survived. The transform
        // pointer belongs to the item, so this test guards it as well.
        if (!item) co_return;
        item->ShowPart(partId);
        t->SetLocalScale(scale * PartPopScale);
        const Engine::WaitTween popping(Engine::Tweens::Scale(t, scale, PartPopSeconds)
                                            .SetEase(Engine::Ease::InQuad)
                                            .SetLink(item->Life()));
        co_await popping;
    }
    if (!item) co_return;
    item->ShowRarityTag();
    Engine::Audio::Play("ItemBuildCompleted");
    co_await Engine::WaitSeconds(AfterRarityTagSeconds);
    // The overlay is optional throughout: without it the parts still pop in and the tag still
    // shows, but no actions are offered.
    if (overlay) overlay->ShowAction();
}

// The slot the item left is empty, so the waiting part always finds a slot.
Engine::Routine AutoBuildPlacePartRoutine::ExecuteCo(AutoBuildPlacePartData data) {
    if (!data.autoBuildItem || !data.level) co_return;
    data.autoBuildItem->transform()->SetParent(data.level->transform(), true);
    co_await Engine::WaitSeconds(BeforeRiseSeconds);
    if (!data.autoBuildItem || !data.level) co_return;
    // The returned sequence is not awaited, so the rise goes on while the part flies below.
    data.level->PresentItemSequence(*data.autoBuildItem, false);
    ItemBuildSlot* slot = nullptr;
    // With no build area, no waiting part or no slot, the flight is skipped and the routine
    // carries on with the pause.
    if (data.buildArea && data.partToPlace && data.buildArea->TryGetSlotForPart(slot)) {
        const Engine::WaitRoutine flying(
            data.buildArea->StartRoutine(data.buildArea->OnPlacePartTapped(slot)));
        co_await flying;
    }
    // The area starts to leave 0.2 seconds after the flight and the overlay follows 0.1 seconds
    // later, without waiting for the area to be gone.
    co_await Engine::WaitSeconds(AfterFlyInSeconds);
    if (data.buildArea) data.buildArea->TweenOff();
    co_await Engine::WaitSeconds(BeforeOverlaySeconds);
    co_await AutoBuildStandardRoutine::CompleteOnOverlayCo(data.autoBuildItem);
}

} // namespace Zarel
