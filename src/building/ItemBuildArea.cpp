#include "building/ItemBuildArea.h"

#include "building/BuildSlotMending.h"
#include "building/ItemBuildSlot.h"
#include "building/Placement.h"
#include "catalogue/ItemDB.h"
#include "flow/GameStateValue.h"
#include "flow/LevelLink.h"
#include "framework/SimpleLensrigShakeManager.h"
#include "items/Item.h"
#include "items/ItemPart.h"
#include "items/NoBuildItem.h"
#include "platform/audio/Audio.h"
#include "platform/haptics/Haptics.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/WaitTween.h"
#include "save/SaveGameManager.h"

#include <cmath>

namespace Zarel {
ENGINE_REGISTER_COMPONENT(ItemBuildArea)

namespace {
Item* BuildableItemOf(const ItemPart& part) {
    ItemDB* db = ItemDB::Game();
    Item* item = nullptr;
    if (!db || !db->TryGetItemFabFromPart(part, item) || item->GetComponent<NoBuildItem>())
        return nullptr;
    return item;
}

// Above the part's place on the slot's item, where it turns over before it drops in.
constexpr Engine::Vector3 FlyInLift{0, 2, 0.5f};
} // namespace

void ItemBuildArea::Awake() {
    slots.clear();
    for (ItemBuildSlot* slot : GetComponentsInChildren<ItemBuildSlot>(true)) {
        slot->SetIndex(static_cast<int>(slots.size()));
        slots.emplace_back(slot);
    }
    if (slots.empty())
        Engine::Log::Error("ItemBuildArea " + gameObject()->Name() +
                           ": no build slots among its children; no part can be built");
}

// The area first shows either at start-up (from the second level on) or when the first
// box frees its part; in the second case the pending part is that box's own, which
// the level is about to place, so only the first case places it.
void ItemBuildArea::Start() {
    state = State::Normal;
    MendSavedBuildSlots(*SaveGameManager::Instance(), static_cast<int>(slots.size()));
    UpdateSlots();
    const LevelLink* link = LevelLink::Current();
    if (!link || !link->HasCurrentBox()) PlacePendingFreePart();
    ShowAllInactive();
}

int ItemBuildArea::OpenSlotCount() const {
    return std::min(SaveGameManager::Instance()->BuildSlotsOpen(), static_cast<int>(slots.size()));
}

void ItemBuildArea::UpdateSlots() {
    SetAllSlotsFromSave();
    SaveGameManager* save = SaveGameManager::Instance();
    for (const Engine::Ref<ItemBuildSlot>& slot : slots) {
        if (!slot->IsDone()) continue;
        save->AddItem(slot->GetSlotData().GetItemId());
        slot->Clear();
        slot->Save();
    }
    SetAllSlotsFromSave();
    SaveSlots();
}

void ItemBuildArea::SetAllSlotsFromSave() {
    for (const Engine::Ref<ItemBuildSlot>& slot : slots)
        slot->SetFromSave();
}

void ItemBuildArea::SaveSlots() {
    for (const Engine::Ref<ItemBuildSlot>& slot : slots)
        slot->Save();
}

void ItemBuildArea::ShowAllInactive() {
    for (const Engine::Ref<ItemBuildSlot>& slot : slots)
        slot->SetActive(false);
}

void ItemBuildArea::PlacePendingFreePart() {
    SaveGameManager* save = SaveGameManager::Instance();
    ItemDB* db = ItemDB::Game();
    ItemPart* part = nullptr;
    if (!save->GetFreePart().empty() && db && db->TryGetItemPart(save->GetFreePart(), part))
        if (Item* fab = BuildableItemOf(*part)) {
            if (ItemBuildSlot* slot = SlotFor(*part)) {
                if (slot->IsEmpty()) slot->SetItem(*fab);
                slot->AddPart(*part);
                slot->UpdateContent();
                slot->Save();
            }
        }
    save->ClearFreePart();
}

ItemBuildSlot* ItemBuildArea::SlotFor(const ItemPart& part) const {
    const Item* fab = BuildableItemOf(part);
    if (!fab) return nullptr;
    const int open = OpenSlotCount();
    for (int i = 0; i < open; ++i)
        if (slots[i]->HasItem(fab->Id()) && !slots[i]->OwnsPart(part)) return slots[i].Get();
    for (int i = 0; i < open; ++i)
        if (slots[i]->IsEmpty()) return slots[i].Get();
    return nullptr;
}

bool ItemBuildArea::TryGetSlotForPart(ItemBuildSlot*& slot) const {
    slot = currentPart ? SlotFor(*currentPart) : nullptr;
    return slot != nullptr;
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
    ItemBuildSlot* found = nullptr;
    if (!TryGetSlotForPart(found)) {
        // A full area has no slot for the part: it is given up, as the sell button
        // does, so that the loop goes on.
        OnSellClicked();
        co_return;
    }
    const Engine::Ref<ItemBuildSlot> slot = found;
    const Engine::WaitRoutine flying(StartRoutine(OnPlacePartTapped(slot)));
    co_await flying;
    if (!slot) co_return;
    LevelLink* link = LevelLink::Current();
    if (slot->IsDone() && link && link->LevelObjectOf(*this))
        link->ItemCompleted(slot->GetItem());
    else
        ReportPlaced();
}

Engine::Routine ItemBuildArea::OnPlacePartTapped(Engine::Ref<ItemBuildSlot> slot) {
    Engine::Ref<ItemPart> part = currentPart;
    if (!slot || !part) co_return;
    slot->SetActive(false);
    Item* fab = BuildableItemOf(*part);
    if (!fab) co_return;
    if (slot->IsEmpty()) slot->SetItem(*fab);
    slot->AddPart(*part);
    slot->Save();
    SaveGameManager::Instance()->ClearFreePart();
    const Engine::Matrix4 placement = slot->GetPartPlacement(part->Id());
    part->transform()->SetParent(transform(), true);
    const Engine::WaitTween flying(FlyInSequence(*part, placement));
    co_await flying;
    if (slot) OnPartArrived(*slot);
    if (part) Engine::Runtime::Current().Destroy(part->gameObject());
    currentPart = nullptr;
}

// Up above its place, a turn over, and a drop into the exact pose the part has on
// the slot's item.
Engine::SequenceHandle ItemBuildArea::FlyInSequence(ItemPart& part,
                                                    const Engine::Matrix4& placementMatrix) {
    const Placement placement = Placement::Of(placementMatrix);
    Engine::Transform* t = part.transform();
    const Engine::Ref<ItemPart> flown = &part;
    return Engine::Tweens::Sequence()
        .Append(Engine::Tweens::Move(t, placement.position + FlyInLift, 0.2f))
        .AppendInterval(0.1f)
        .AppendCallback([flown] {
            if (flown) flown->HideRarityTag();
        })
        .Append(
            Engine::Tweens::LocalRotateAsAngles(t, Engine::Vector3(360, 0, 0), 0.2f).SetRelative())
        .AppendInterval(0.04f)
        .Append(Engine::Tweens::Move(t, placement.position, 0.1f).SetEase(Engine::Ease::InCubic))
        .Join(Engine::Tweens::Scale(t, placement.scale / t->Parent()->LossyScale(), 0.05f)
                  .SetEase(Engine::Ease::InCubic))
        .Join(Engine::Tweens::RotateQuaternion(t, placement.rotation, 0.05f)
                  .SetEase(Engine::Ease::InCubic))
        .SetLink(part.Life());
}

void ItemBuildArea::OnPartArrived(ItemBuildSlot& slot) {
    state = State::Normal;
    Engine::Audio::Play(slot.PartCount() == 1 ? "ItemBuildFirst" : "ItemBuild");
    if (Base::SimpleLensrigShakeManager::HasInstance())
        Base::SimpleLensrigShakeManager::Instance()->Shake("BuildPartAdded");
    Engine::Haptics::Play(Engine::HapticPreset::LightImpact);
    slot.UpdateContent();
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

void ItemBuildArea::HideFullItemProgress(const ItemId& itemId) {
    for (const Engine::Ref<ItemBuildSlot>& slot : slots)
        if (slot->HasItem(itemId) && slot->IsDone()) {
            slot->HideProgress();
            return;
        }
}

void ItemBuildArea::RemoveFullItem(const ItemId& itemId) {
    for (const Engine::Ref<ItemBuildSlot>& slot : slots)
        if (slot->HasItem(itemId) && slot->IsDone()) {
            slot->Clear();
            slot->Save();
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
    ShowAllInactive();
    SetAllSlotsFromSave();
}

Engine::TweenHandle ItemBuildArea::TweenOn() {
    state = State::Normal;
    gameObject()->SetActive(true);
    ShowAllInactive();
    SetAllSlotsFromSave();
    return Engine::Tweens::Move(transform(), onPos, SlideSeconds).SetEase(Engine::Ease::OutSine);
}

bool ItemBuildArea::IsOn() const {
    const Engine::Vector3 offset = transform()->Position() - onPos;
    return glm::dot(offset, offset) < 9.9999994e-11f;
}

} // namespace Zarel
