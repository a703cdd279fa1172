/*
 * Keeps one group of badges and action buttons per build slot, plus one shared area for giving up.
 * Init creates the groups and keys them by slot address; the per-slot calls find theirs through
 * UiOf and do nothing for an unknown slot. Stashing and showing the stashed state work as a pair
 * over the groups and the give-up area.
 */
#include "building/BuildOverlay.h"

#include "building/BuildSlotUiAction.h"
#include "building/ItemBuildSlot.h"
#include "platform/assets/ObjectTree.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(BuildOverlay)

void BuildOverlay::Init(const std::vector<Engine::Ref<ItemBuildSlot>>& slots,
                        const BuildSlotUi::Handlers& handlers) {
    if (!slotUiFab) {
        Engine::Log::Error(
            "BuildOverlay: no slotUiFab is set; the build slots have no badges or actions");
        return;
    }
    for (const Engine::Ref<ItemBuildSlot>& slot : slots) {
        // A slot that already has a living group is skipped, so a repeated Init adds no
        // duplicates.
        if (!slot || UiOf(*slot)) continue;
        BuildSlotUi* group = Engine::Instantiate(*slotUiFab, transform());
        if (!group) continue;
        group->Init(*slot, handlers);
        slotUis[slot.Get()] = group;
    }
    SetFullAreaShown(false);
    FollowSlots();
}

BuildSlotUi* BuildOverlay::UiOf(const ItemBuildSlot& slot) const {
    auto it = slotUis.find(&slot);
    return it == slotUis.end() ? nullptr : it->second.Get();
}

void BuildOverlay::FollowSlots() {
    for (auto& [slot, group] : slotUis)
        if (group) group->Follow();
}

void BuildOverlay::StashAndHideAllActions() {
    for (auto& [slot, group] : slotUis)
        if (group) group->StashAndHide();
    // Read before the area is hidden on the next line; afterwards it would be false each time. A
    // second stash without a restore in between therefore stores false, and the give-up area stays
    // hidden on restore.
    giveUpStashed = ShowsFullArea();
    SetFullAreaShown(false);
}

void BuildOverlay::ShowStashedStateAllActions() {
    for (auto& [slot, group] : slotUis)
        if (group) group->ShowStashedState();
    SetFullAreaShown(giveUpStashed);
}

void BuildOverlay::HideAllActionButtons() {
    for (auto& [slot, group] : slotUis)
        if (group) group->HideAllActions();
    SetFullAreaShown(false);
}

void BuildOverlay::HideActionButtons(const ItemBuildSlot& slot) {
    if (BuildSlotUi* group = UiOf(slot)) group->HideAllActions();
}

void BuildOverlay::ShowActionPlacePart(const ItemBuildSlot& slot) {
    if (BuildSlotUi* group = UiOf(slot)) group->ShowPlacePart();
}

void BuildOverlay::ShowActionSell(const ItemBuildSlot& slot) {
    if (BuildSlotUi* group = UiOf(slot)) group->ShowSell();
}

void BuildOverlay::ShowActionUnlock(const ItemBuildSlot& slot) {
    if (BuildSlotUi* group = UiOf(slot)) group->ShowUnlock();
}

void BuildOverlay::ShowGiveUp(std::function<void()> giveUp) {
    // The handler is in place before the area shows, so a click cannot reach an earlier one.
    if (giveUpBtn) giveUpBtn->SetListener(std::move(giveUp));
    SetFullAreaShown(true);
}

bool BuildOverlay::ShowsFullArea() const {
    return fullAreaHat && fullAreaHat->ActiveSelf();
}

void BuildOverlay::SetFullAreaShown(bool shown) {
    if (fullAreaHat) fullAreaHat->SetActive(shown);
}

} // namespace Zarel
