/*
 * Keeps a build slot's saved record, the item copy standing in it and its progress badge in step.
 * SetFromSave reads the record and UpdateContent turns it into a visible copy; SetItem and AddPart
 * change the record, and Save writes it back. The record and the copy are separate state, so a
 * part added to the record shows only after the next UpdateContent. A tap is answered only between
 * ShowAutoBuild and HideAutoBuild.
 */
#include "building/ItemBuildSlot.h"

#include "catalogue/ItemDB.h"
#include "data/EnvironmentData.h"
#include "data/ItemRarity.h"
#include "data/Variables.h"
#include "framework/ColorExtensions.h"
#include "framework/Layers.h"
#include "items/Item.h"
#include "items/ItemPart.h"
#include "platform/assets/ObjectTree.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/touch/FingerTap.h"
#include "platform/touch/ScreenQuery.h"
#include "save/SaveGameManager.h"

#include <vector>

namespace Zarel {
ENGINE_REGISTER_COMPONENT(ItemBuildSlot)

namespace {
// Null stands for an empty id, an absent catalogue or an id the catalogue doesn't know, so callers
// need one check.
Item* CatalogueItem(const std::string& itemId) {
    Item* fab = nullptr;
    const ItemDB* db = ItemDB::Game();
    if (itemId.empty() || !db || !db->TryGetItemFab(ItemId(itemId), fab)) return nullptr;
    return fab;
}

void SetObjectActive(const Engine::Ref<Engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}
} // namespace

void ItemBuildSlot::Awake() {
    ClearData();
    ColourBase();
    fingerTap = gameObject()->AddComponent<Engine::FingerTap>();
}

void ItemBuildSlot::ColourBase() {
    const Variables* variables = Variables::Game();
    const EnvironmentData* environment = variables ? variables->GetCurrentEnvironment() : nullptr;
    if (slotBase && environment)
        slotBase->SetColor(Base::ColorExtensions::ToVector4(environment->buildAreaB));
}

void ItemBuildSlot::SetActive(bool on) {
    SetObjectActive(fxActive, on);
}

void ItemBuildSlot::Clear() {
    if (Item* shown = item.Get()) {
        // A copy that has been moved under another parent is let go but not destroyed, so whoever
        // took it keeps it.
        if (shown->transform()->Parent() == transform())
            Engine::Runtime::Current().Destroy(shown->gameObject());
        ClearData();
    }
    UpdateProgress();
}

void ItemBuildSlot::ClearData() {
    item = nullptr;
    data = SlotData();
}

// An earlier copy isn't destroyed here, only forgotten, so a filled slot must be cleared first, as
// UpdateContent does.
void ItemBuildSlot::PlaceItem(const Item& fab) {
    Item* copy = Engine::Instantiate(fab, transform());
    if (!copy) return;
    Engine::Transform* t = copy->transform();
    // Resetting the local transform drops the template's own offset, so the copy stands exactly on
    // the slot.
    t->SetLocalPosition(Engine::Vector3(0));
    t->SetLocalRotation(Engine::IdentityRotation());
    t->SetLocalScale(Engine::Vector3(1));
    copy->HideAllParts();
    item = copy;
}

void ItemBuildSlot::SetItem(const Item& fab) {
    // A record that already names this item keeps its found parts; one for another item starts
    // again with none.
    if (data.itemId != fab.Id().Id()) data = SlotData(fab.Id(), {});
    PlaceItem(fab);
}

void ItemBuildSlot::AddPart(const ItemPart& part) {
    Item* fab = nullptr;
    const ItemDB* db = ItemDB::Game();
    // The part's item is compared with the record, not with the shown copy, so an empty record
    // takes no part.
    if (!db || !db->TryGetItemFabFromPart(part, fab) || fab->Id().Id() != data.itemId) return;
    const int partIndex = fab->GetPartIndex(part.Id());
    if (partIndex >= 0) data.parts.insert(partIndex);
}

Engine::Matrix4 ItemBuildSlot::GetPartPlacement(const std::string& partId) const {
    // Without an item the matrix is all zeros, not identity, which Placement::Of turns into a zero
    // scale.
    return item ? item->GetPartPlacement(partId) : Engine::Matrix4(0);
}

bool ItemBuildSlot::HasItem(const ItemId& itemId) const {
    return item && item->Id() == itemId;
}

bool ItemBuildSlot::OwnsPart(const ItemPart& part) const {
    return item && item->PartIsActive(part.Id());
}

bool ItemBuildSlot::IsDone() const {
    // Found parts come from the record and the total from the copy: of 5 parts, 4 recorded give
    // false and 5 give true.
    return item && PartCount() >= item->Count();
}

void ItemBuildSlot::SetFromSave() {
    SaveGameManager* save = SaveGameManager::Instance();
    // With 3 slots open, indices 0 to 2 take this branch and index 3 is locked.
    if (index < save->BuildSlotsOpen()) {
        SetLocked(false);
        std::optional<SlotData> saved;
        save->TryGetSlotData(index, saved);
        data = saved && !saved->itemId.empty() ? *saved : SlotData();
        UpdateContent();
        return;
    }
    Clear();
    UpdateContent();
    SetLocked(true);
}

void ItemBuildSlot::UpdateContent() {
    UpdateContent(data);
}

// The shown copy changes only when the record names another item, so that restoring
// an unchanged slot keeps its object.
void ItemBuildSlot::UpdateContent(const SlotData& record) {
    // The caller may pass this slot's own `data`, which Clear resets, so the record is copied
    // before anything changes.
    const SlotData kept = record;
    if (Item* fab = CatalogueItem(kept.itemId)) {
        if (!item || item->Id() != fab->Id()) {
            Clear();
            PlaceItem(*fab);
        }
        data = kept;
        const std::vector<int> indices(kept.parts.begin(), kept.parts.end());
        item->ActivePartsFromIndices(indices);
    } else if (item) {
        Clear();
    }
    UpdateProgress();
}

void ItemBuildSlot::UpdateProgress() {
    progress.visible = static_cast<bool>(item);
    if (!item) return;
    progress.text = std::to_string(PartCount()) + "/" + std::to_string(item->Count());
    // An item without a rarity leaves the badge in the colours it last had.
    if (const ItemRarity* rarity = item->Rarity()) {
        progress.textColour = rarity->BuildSlotProgressText();
        progress.bgColour = rarity->BuildSlotProgressBg();
    }
}

// An empty slot is written only over a record that still names an item, so that
// saving unchanged slots leaves the save as it was. A locked slot shows nothing and
// writes nothing: a record the save holds for it stays for when it opens.
void ItemBuildSlot::Save() const {
    if (locked) return;
    SaveGameManager* save = SaveGameManager::Instance();
    std::optional<SlotData> saved;
    save->TryGetSlotData(index, saved);
    const bool savedEmpty = !saved || saved->itemId.empty();
    // An empty optional never equals a record, so the first record for a slot is written.
    if (data.itemId.empty() ? savedEmpty : saved == data) return;
    save->SaveSlot(index, data);
}

void ItemBuildSlot::SetLocked(bool on) {
    locked = on;
    SetObjectActive(lockedLook, on);
}

void ItemBuildSlot::ShowAutoBuild() {
    // The pickable check keeps a second call from adding the listener again, which could spend two
    // wrenches on one tap.
    if (!pickable && fingerTap) fingerTap->onScreen.AddListener(this, &ItemBuildSlot::OnScreenTap);
    pickable = true;
    SetObjectActive(pickableLook, true);
}

void ItemBuildSlot::HideAutoBuild() {
    pickable = false;
    if (fingerTap) fingerTap->RemoveAllListeners();
    SetObjectActive(pickableLook, false);
}

Engine::Vector3 ItemBuildSlot::TapPoint() const {
    const auto* box = GetComponent<Engine::BoxCollider>();
    if (!box) return transform()->Position();
    // The centre plus 0.4 of the height lies a tenth of the height below the top: a box of height
    // 2 centred at 1 gives 1.8.
    const Engine::Vector3 top = box->Center() + Engine::Vector3(0, box->Size().y * 0.4f, 0);
    return transform()->TransformPoint(top);
}

// Every slot hears every tap: only the slot under the finger answers.
void ItemBuildSlot::OnScreenTap(Engine::Vector2 screen) {
    const Engine::ScreenQuery query(1 << Base::Layers::ItemBuildSlot);
    if (!pickable || IsEmpty() || query.Query<ItemBuildSlot>(screen) != this) return;
    SaveGameManager* save = SaveGameManager::Instance();
    if (save->Wrenches() < 1) return;
    // Payment comes first, so handlers of the event run with the wrench already spent.
    save->SpendWrench();
    autoBuildTapped.Invoke(*this);
}

} // namespace Zarel
