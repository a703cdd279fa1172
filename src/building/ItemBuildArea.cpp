#include "building/ItemBuildArea.h"

#include <cmath>

#include "items/Item.h"
#include "items/ItemPart.h"
#include "items/NoBuildItem.h"
#include "catalogue/ItemDB.h"
#include "flow/GameStateValue.h"
#include "flow/LevelLink.h"
#include "platform/assets/ObjectTree.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/tween/TransformTweens.h"
#include "save/SaveGameManager.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(ItemBuildArea)

namespace {
Item* BuildableItemOf(const ItemPart& part) {
    ItemDB* db = ItemDB::Game();
    Item* item = nullptr;
    if (!db || !db->TryGetItemFabFromPart(part, item) || item->GetComponent<NoBuildItem>()) return nullptr;
    return item;
}

bool IsComplete(const SlotData& data) {
    Item* item = nullptr;
    ItemDB* db = ItemDB::Game();
    return db && !data.itemId.empty() && db->TryGetItemFab(data.GetItemId(), item) &&
           static_cast<int>(data.parts.size()) >= item->Count();
}

std::optional<SlotData> SavedSlot(int index) {
    std::optional<SlotData> data;
    if (!SaveGameManager::Instance()->TryGetSlotData(index, data)) return std::nullopt;
    return data;
}
} // namespace

// The area first shows either at start-up (from the second level on) or when the first
// box frees its part; in the second case the pending part is that box's own, which
// the level is about to place, so only the first case repairs.
void ItemBuildArea::Start() {
    state = State::Normal;
    const LevelLink* link = LevelLink::Current();
    if (link && link->HasCurrentBox()) return;
    MoveCompleteItemsToOwned();
    PlacePendingFreePart();
}

void ItemBuildArea::MoveCompleteItemsToOwned() {
    SaveGameManager* save = SaveGameManager::Instance();
    for (int i = 0; i < save->BuildSlotsOpen(); ++i) {
        const std::optional<SlotData> data = SavedSlot(i);
        if (!data || !IsComplete(*data)) continue;
        save->AddItem(data->GetItemId());
        save->SaveSlot(i, SlotData());
    }
}

void ItemBuildArea::PlacePendingFreePart() {
    SaveGameManager* save = SaveGameManager::Instance();
    ItemDB* db = ItemDB::Game();
    ItemPart* part = nullptr;
    if (!save->GetFreePart().empty() && db && db->TryGetItemPart(save->GetFreePart(), part))
        if (Item* fab = BuildableItemOf(*part)) {
            const int partIndex = fab->GetPartIndex(part->Id());
            if (const int slot = SlotForPart(fab->Id(), partIndex); slot >= 0) RecordPart(slot, *fab, partIndex);
        }
    save->ClearFreePart();
}

bool ItemBuildArea::RecordPart(int slot, const Item& fab, int partIndex) {
    SlotData data = SavedSlot(slot).value_or(SlotData());
    if (data.itemId.empty()) data = SlotData(fab.Id(), {});
    data.parts.insert(partIndex);
    SaveGameManager::Instance()->SaveSlot(slot, data);
    return IsComplete(data);
}

void ItemBuildArea::PlacePart(ItemPart* part, float delay) {
    if (!part || !BuildableItemOf(*part)) {
        SaveGameManager::Instance()->ClearFreePart();
        if (part) Engine::Runtime::Current().Destroy(part->gameObject());
        currentPart = nullptr;
        ReportPlaced();
        return;
    }
    state = State::PlacingPart;
    StartRoutine(PlacePartCo(part, delay));
}

Engine::Routine ItemBuildArea::PlacePartCo(Engine::Ref<ItemPart> part, float delay) {
    co_await Engine::WaitSeconds(std::abs(delay));
    currentPart = part;
    Item* fab = part ? BuildableItemOf(*part) : nullptr;
    if (!fab) co_return;
    const int partIndex = fab->GetPartIndex(part->Id());
    const int slot = SlotForPart(fab->Id(), partIndex);
    if (slot < 0) {
        // A full area has no slot for the part: it is given up, as the sell button
        // does, so that the loop goes on.
        OnSellClicked();
        co_return;
    }
    const bool complete = RecordPart(slot, *fab, partIndex);
    SaveGameManager::Instance()->ClearFreePart();
    Engine::Runtime::Current().Destroy(part->gameObject());
    currentPart = nullptr;
    state = State::Normal;
    LevelLink* link = LevelLink::Current();
    if (complete && link && link->LevelObjectOf(*this)) PresentCompletedItem(*fab, *link);
    else ReportPlaced();
}

int ItemBuildArea::SlotForPart(const ItemId& itemId, int partIndex) {
    const int open = SaveGameManager::Instance()->BuildSlotsOpen();
    for (int i = 0; i < open; ++i) {
        const std::optional<SlotData> data = SavedSlot(i);
        if (data && data->itemId == itemId.Id() && !data->parts.contains(partIndex)) return i;
    }
    for (int i = 0; i < open; ++i) {
        const std::optional<SlotData> data = SavedSlot(i);
        if (!data || data->itemId.empty()) return i;
    }
    return -1;
}

// The completed item stands where its slot would show it, whole.
void ItemBuildArea::PresentCompletedItem(Item& fab, LevelLink& link) {
    Item* item = Engine::Instantiate(fab, transform());
    if (!item) {
        ReportPlaced();
        return;
    }
    item->transform()->SetLocalPosition(Engine::Vector3(0));
    item->ShowAllParts();
    link.ItemCompleted(item);
}

void ItemBuildArea::ReportPlaced() {
    if (gameState) gameState->SetValue(GameState::PartPlaced);
}

void ItemBuildArea::OnSellClicked() {
    if (ItemPart* part = currentPart.Get()) Engine::Runtime::Current().Destroy(part->gameObject());
    currentPart = nullptr;
    state = State::Normal;
    ReportPlaced();
}

void ItemBuildArea::HideFullItemProgress(const ItemId&) {}

void ItemBuildArea::RemoveFullItem(const ItemId& itemId) {
    SaveGameManager* save = SaveGameManager::Instance();
    const int open = save->BuildSlotsOpen();
    for (int i = 0; i < open; ++i) {
        const std::optional<SlotData> data = SavedSlot(i);
        if (!data || data->itemId != itemId.Id() || !IsComplete(*data)) continue;
        save->SaveSlot(i, SlotData());
        return;
    }
}

void ItemBuildArea::SetOff() {
    transform()->SetPosition(offPos);
    gameObject()->SetActive(false);
}

Engine::TweenHandle ItemBuildArea::TweenOff() {
    return Engine::Tweens::Move(transform(), offPos, SlideSeconds)
        .SetEase(Engine::Ease::OutSine)
        .OnComplete([this] { gameObject()->SetActive(false); });
}

void ItemBuildArea::SetOn() {
    gameObject()->SetActive(true);
    transform()->SetPosition(onPos);
}

Engine::TweenHandle ItemBuildArea::TweenOn() {
    state = State::Normal;
    gameObject()->SetActive(true);
    return Engine::Tweens::Move(transform(), onPos, SlideSeconds).SetEase(Engine::Ease::OutSine);
}

bool ItemBuildArea::IsOn() const {
    const Engine::Vector3 offset = transform()->Position() - onPos;
    return glm::dot(offset, offset) < 9.9999994e-11f;
}

} // namespace Zarel
