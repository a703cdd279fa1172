/*
 * Takes freed parts into the open build slots and keeps the save in step with what the slots hold.
 * PlacePart starts a routine that looks for a slot: if one is found the part is recorded there and
 * flies in, otherwise the player is offered a choice. Selling, discarding and unlocking lead back
 * to PlacePart with the same waiting part, so the search simply runs again. The current part, the
 * state and the choice flag are shared by these steps. Callbacks that may outlive the area check
 * its life before they touch it.
 */
#include "building/ItemBuildArea.h"

#include "building/AutoBuildOverlay.h"
#include "building/BuildOverlay.h"
#include "building/BuildSlotMending.h"
#include "building/ItemBuildSlot.h"
#include "building/Placement.h"
#include "catalogue/ItemDB.h"
#include "data/EconomyManager.h"
#include "flow/GameStateValue.h"
#include "flow/LevelLink.h"
#include "framework/SimpleLensrigShakeManager.h"
#include "framework/UiManager.h"
#include "items/Item.h"
#include "items/ItemPart.h"
#include "items/NoBuildItem.h"
#include "monetisation/ZarelAds.h"
#include "platform/assets/ObjectTree.h"
#include "platform/audio/Audio.h"
#include "platform/event/BoundEvent.h"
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
ENGINE_METHOD(ItemBuildArea, OnAutoBuildOn)
ENGINE_METHOD(ItemBuildArea, OnAutoBuildOff)
ENGINE_METHOD(ItemBuildArea, OnAutoBuildClosed)

namespace {
// Gives the catalogue's own fab, not a copy. Null covers three cases alike: no catalogue, a part
// that belongs to no item, and an item marked with NoBuildItem.
Item* BuildableItemOf(const ItemPart& part) {
    ItemDB* db = ItemDB::Game();
    Item* item = nullptr;
    if (!db || !db->TryGetItemFabFromPart(part, item) || item->GetComponent<NoBuildItem>())
        return nullptr;
    return item;
}

// Above the part's place on the slot's item, where it turns over before it drops in.
constexpr Engine::Vector3 FlyInLift{0, 2, 0.5f};
// Where a part left waiting by an earlier run floats over the area, and its size there.
constexpr Engine::Vector3 PendingPartOffset{0, 1.2f, 0.8f};
constexpr float PendingPartScale = 0.35f;
// After an unlock the new slot shows before the part flies in; after a sale the
// emptied slot does.
constexpr float AfterUnlockSeconds = 0.6f;
constexpr float AfterSaleSeconds = 0.2f;

// Suggesting a video and showing it must use the same name, so both build it here; slot 3 gives
// "BuildSlot_3".
std::string UnlockPlacement(const ItemBuildSlot& slot) {
    return "BuildSlot_" + std::to_string(slot.Index());
}

ZarelAds* RewardedVideos() {
    ZarelAds* ads = ZarelAds::Game();
    if (!ads) Engine::Log::Error("Build area: no adverts are installed; no slot can be unlocked");
    return ads;
}
} // namespace

void ItemBuildArea::Awake() {
    slots.clear();
    for (ItemBuildSlot* slot : GetComponentsInChildren<ItemBuildSlot>(true)) {
        // The order of the children decides the index, and with it which saved data a slot gets
        // and when it can be unlocked. Reordering them would show saved items in other slots.
        slot->SetIndex(static_cast<int>(slots.size()));
        slot->autoBuildTapped.AddListener(this, &ItemBuildArea::OnAutoBuildTapped);
        slots.emplace_back(slot);
    }
    if (slots.empty())
        Engine::Log::Error("ItemBuildArea " + gameObject()->Name() +
                           ": no build slots among its children; no part can be built");
}

// The area first shows either at start-up (from the second level on) or when the first
// box frees its part; in the second case the pending part is that box's own, which
// the level is about to place, so only the first case places it.
// The state is not reset here: a part left waiting by an earlier run may be on its way
// before the first frame (OfferPendingPart).
void ItemBuildArea::Start() {
    Prepare();
    const LevelLink* link = LevelLink::Current();
    if (!link || !link->HasCurrentBox()) PlacePendingFreePart();
    ShowOverlay();
    ShowAllInactive();
}

void ItemBuildArea::Prepare() {
    if (prepared) return;
    // Both Start and OfferPendingPart call this, in either order; the flag keeps the second call
    // from reloading slots that may have changed since.
    prepared = true;
    // Mending comes before UpdateSlots, which loads the slots from the save and would otherwise
    // show the damaged entries.
    MendSavedBuildSlots(*SaveGameManager::Instance(), static_cast<int>(slots.size()));
    UpdateSlots();
}

int ItemBuildArea::OpenSlotCount() const {
    // Loops up to this count index the slots directly, so it must not exceed their number: 5 open
    // in the save with 3 slots here gives 3.
    return std::min(SaveGameManager::Instance()->BuildSlotsOpen(), static_cast<int>(slots.size()));
}

void ItemBuildArea::UpdateSlots() {
    SetAllSlotsFromSave();
    SaveGameManager* save = SaveGameManager::Instance();
    for (const Engine::Ref<ItemBuildSlot>& slot : slots) {
        if (!slot->IsDone()) continue;
        // The item joins the owned ones and its slot is emptied and saved in the same pass, so
        // that the next start does not add it again.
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
    HideAllActionButtons();
}

BuildOverlay* ItemBuildArea::Overlay() const {
    return Base::UiManager::HasInstance() ? Base::UiManager::Instance()->GetOverlay<BuildOverlay>()
                                          : nullptr;
}

void ItemBuildArea::ShowOverlay() {
    if (!Base::UiManager::HasInstance()) return;
    BuildOverlay* overlay = Base::UiManager::Instance()->ShowOverlay<BuildOverlay>();
    if (!overlay) return;
    // The overlay may outlive the area when the scene is torn down.
    const auto forArea = [this](void (ItemBuildArea::*handler)(ItemBuildSlot&)) {
        return [this, life = Life(), handler](ItemBuildSlot& slot) {
            if (life->alive) (this->*handler)(slot);
        };
    };
    overlay->Init(slots, {.sell = forArea(&ItemBuildArea::OnSellSlotTapped),
                          .discard = forArea(&ItemBuildArea::OnDiscardSlotTapped),
                          .placePart = forArea(&ItemBuildArea::OnPlacePartActionTapped),
                          .unlock = forArea(&ItemBuildArea::OnUnlockSlotTapped)});
}

void ItemBuildArea::HideOverlay() {
    if (BuildOverlay* overlay = Overlay()) overlay->Hide();
}

// A pending part that no slot can take stays pending until the player chooses
// (OfferPendingPart).
void ItemBuildArea::PlacePendingFreePart() {
    SaveGameManager* save = SaveGameManager::Instance();
    const std::string pending = save->GetFreePart();
    if (pending.empty()) return;
    ItemDB* db = ItemDB::Game();
    ItemPart* part = nullptr;
    if (!db || !db->TryGetItemPart(pending, part) || !BuildableItemOf(*part)) {
        Engine::Log::Error("Build area: the pending freed part \"" + pending +
                           "\" is no part of a buildable item; it is dropped");
        save->ClearFreePart();
        return;
    }
    ItemBuildSlot* slot = SlotFor(*part);
    if (!slot) return;
    // SlotFor returns either a slot that already builds this item or an empty one; only the empty
    // one needs the item set before the part can be added.
    if (slot->IsEmpty()) slot->SetItem(*BuildableItemOf(*part));
    slot->AddPart(*part);
    slot->UpdateContent();
    // The slot is saved before the pending entry is cleared, so the save names the part in at
    // least one place throughout.
    slot->Save();
    save->ClearFreePart();
}

bool ItemBuildArea::OfferPendingPart() {
    SaveGameManager* save = SaveGameManager::Instance();
    if (save->GetFreePart().empty()) return false;
    // The choice needs the slots on screen (and awake).
    if (!gameObject()->ActiveInHierarchy()) SetOn();
    // SlotFor below judges by what the slots hold, so they must be loaded from the save first.
    Prepare();
    ItemDB* db = ItemDB::Game();
    ItemPart* fab = nullptr;
    // False also when a slot could take the part: this only brings back a part that needs the
    // player's choice. A placement already under way is refused too, so that no second copy of the
    // part appears.
    if (state == State::PlacingPart || !db || !db->TryGetItemPart(save->GetFreePart(), fab) ||
        !BuildableItemOf(*fab) || SlotFor(*fab))
        return false;
    ItemPart* part = Engine::Instantiate(*fab, transform());
    if (!part) return false;
    part->transform()->SetLocalPosition(PendingPartOffset);
    part->transform()->SetLocalScale(Engine::Vector3(PendingPartScale));
    // The overlay must be up before PlacePart, because the full-area choice is shown on it and is
    // given up when there is none.
    ShowOverlay();
    PlacePart(part, 0);
    return true;
}

// Two passes, so that a started item wins over an empty slot in front of it: with slot 0 empty and
// slot 1 building the item, slot 1 is chosen. If slot 1 already owns this part, slot 0 takes it
// and a second item begins. Locked slots are not looked at.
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
    // Answers for the current part only, so PlacePartCo sets that before it asks.
    slot = currentPart ? SlotFor(*currentPart) : nullptr;
    return slot != nullptr;
}

void ItemBuildArea::PlacePart(ItemPart* part, float delay) {
    // A missing part or one that builds nothing still counts as placed, so that whoever waits for
    // the report can go on.
    if (!part || !BuildableItemOf(*part)) {
        SaveGameManager::Instance()->ClearFreePart();
        if (part) {
            Engine::Log::Info("build area: the part " + part->Id() +
                              " builds no item; it is put away");
            Engine::Runtime::Current().Destroy(part->gameObject());
        }
        currentPart = nullptr;
        ReportPlaced();
        return;
    }
    // Set before the delay, not after it, so that OfferPendingPart already refuses during the
    // wait.
    state = State::PlacingPart;
    StartRoutine(PlacePartCo(part, delay));
}

Engine::Routine ItemBuildArea::PlacePartCo(Engine::Ref<ItemPart> part, float delay) {
    // The sign of the delay is ignored: -0.2 waits 0.2 seconds.
    co_await Engine::WaitSeconds(std::abs(delay));
    currentPart = part;
    ItemBuildSlot* found = nullptr;
    // The routine ends here with the state still PlacingPart. An answer that frees or opens a slot
    // calls PlacePart again, which starts a new routine.
    if (!TryGetSlotForPart(found)) {
        ShowFullAreaChoice();
        co_return;
    }
    const Engine::Ref<ItemBuildSlot> slot = found;
    const Engine::WaitRoutine flying(StartRoutine(OnPlacePartTapped(slot)));
    co_await flying;
    // The slot may have been destroyed during the flight, so the reference is tested again before
    // use.
    if (!slot) co_return;
    LevelLink* link = LevelLink::Current();
    // A completed item is handed to the level in place of the placed report; one of the two
    // happens, not both.
    if (slot->IsDone() && link && link->LevelObjectOf(*this))
        link->ItemCompleted(slot->GetItem());
    else
        ReportPlaced();
}

// The part stays the area's current part and pending in the save until the player
// answers; every answer is written to the save at once.
void ItemBuildArea::ShowFullAreaChoice() {
    BuildOverlay* overlay = Overlay();
    if (!overlay) {
        Engine::Log::Error("Build area: no build overlay to offer the full-area choice; the part "
                           "waits in the save");
        return;
    }
    offeringChoice = true;
    // With 3 of 5 slots open, slots 0 to 2 offer their sell action, slot 3 the unlock and slot 4
    // nothing. Only the next locked slot can be unlocked, since the save keeps a count of open
    // slots and not a set.
    const int open = OpenSlotCount();
    for (const Engine::Ref<ItemBuildSlot>& slot : slots) {
        if (slot->Index() < open) {
            overlay->ShowActionSell(*slot);
        } else if (slot->Index() == open) {
            overlay->ShowActionUnlock(*slot);
            if (ZarelAds* ads = RewardedVideos()) ads->SuggestRewardedVideo(UnlockPlacement(*slot));
        } else {
            overlay->HideActionButtons(*slot);
        }
    }
    overlay->ShowGiveUp([this, life = Life()] {
        if (life->alive) OnSellClicked();
    });
    if (LevelLink* link = LevelLink::Current()) link->ShowAutoBuild(true);
}

void ItemBuildArea::OnSellSlotTapped(ItemBuildSlot& slot) {
    GetRidOfSlotContent(slot, EconomyManager::CoinsForSellItemFromBuild(
                                  slot.GetSlotData().GetItemId(), slot.PartCount()));
}

void ItemBuildArea::OnDiscardSlotTapped(ItemBuildSlot& slot) {
    GetRidOfSlotContent(slot, 0);
}

// The coins fly from the slot to the coin counter, which pays them into the save when
// they arrive; without the level they are paid at once.
void ItemBuildArea::GetRidOfSlotContent(ItemBuildSlot& slot, int value) {
    // A slot already emptied pays nothing, so a repeated answer for it has no effect.
    if (slot.IsEmpty()) return;
    HideAllActionButtons();
    SaveGameManager* save = SaveGameManager::Instance();
    if (value > 0) {
        if (LevelLink* link = LevelLink::Current())
            link->RewardCoinsOnCollection(slot.transform()->Position(), value);
        else
            save->AddMoney(value);
    }
    slot.Clear();
    slot.Save();
    save->WriteNow();
    // The choice came up because no open slot could take the part, so the search now finds the
    // slot just emptied.
    PlacePart(currentPart.Get(), AfterSaleSeconds);
}

// Without a video the choice comes back, so that the part never waits unseen.
void ItemBuildArea::OnUnlockSlotTapped(ItemBuildSlot& slot) {
    HideAllActionButtons();
    ZarelAds* ads = RewardedVideos();
    if (!ads || !ads->IsRewardedVideoReady()) {
        PlacePart(currentPart.Get(), 0);
        return;
    }
    // The video takes time, so the callback holds a reference that can be tested, not the bare
    // slot.
    const Engine::Ref<ItemBuildSlot> unlocking = &slot;
    ads->ShowRewardVideo(
        UnlockPlacement(slot),
        [this, unlocking, life = Life()] {
            if (life->alive) OnUnlockVideoWatched(unlocking.Get());
        },
        [this, life = Life()] {
            if (life->alive) PlacePart(currentPart.Get(), 0);
        });
}

void ItemBuildArea::OnUnlockVideoWatched(ItemBuildSlot* unlocking) {
    SaveGameManager* save = SaveGameManager::Instance();
    // Opens the slot only if it is still the next locked one, for example index 3 while 0 to 2 are
    // open. Otherwise nothing opens, and PlacePart below brings the choice back if the area is
    // still full.
    if (unlocking && unlocking->Index() == save->BuildSlotsOpen() &&
        unlocking->Index() < static_cast<int>(slots.size())) {
        save->OpenBuildSlot();
        unlocking->SetFromSave();
        save->WriteNow();
    }
    PlacePart(currentPart.Get(), AfterUnlockSeconds);
}

void ItemBuildArea::OnPlacePartActionTapped(ItemBuildSlot& slot) {
    StartRoutine(OnPlacePartTapped(&slot));
}

// An answered choice also takes its auto-build offer away, so that no second answer
// can follow while the part flies.
void ItemBuildArea::HideAllActionButtons() {
    // The auto-build offer is withdrawn only if the full-area choice made it; other calls leave
    // the level's offer alone.
    if (offeringChoice)
        if (LevelLink* link = LevelLink::Current()) link->ShowAutoBuild(false);
    offeringChoice = false;
    if (BuildOverlay* overlay = Overlay()) overlay->HideAllActionButtons();
}

// The part is recorded before it flies: the slot is saved and the pending entry cleared first, so
// an interrupted flight does not lose it. What the slot shows is updated only on arrival.
Engine::Routine ItemBuildArea::OnPlacePartTapped(Engine::Ref<ItemBuildSlot> slot) {
    Engine::Ref<ItemPart> part = currentPart;
    if (!slot || !part) co_return;
    HideAllActionButtons();
    slot->SetActive(false);
    Item* fab = BuildableItemOf(*part);
    if (!fab) co_return;
    if (slot->IsEmpty()) slot->SetItem(*fab);
    slot->AddPart(*part);
    slot->Save();
    SaveGameManager::Instance()->ClearFreePart();
    // The pose comes from the slot's item, so an empty slot must have been given its item by now.
    const Engine::Matrix4 placement = slot->GetPartPlacement(part->Id());
    // The new parent must be set before the sequence is built, which works out the target scale
    // from it.
    part->transform()->SetParent(transform(), true);
    const Engine::WaitTween flying(FlyInSequence(*part, placement));
    co_await flying;
    if (slot) OnPartArrived(*slot);
    // The flown copy goes once the slot's updated content stands in for it.
    if (part) Engine::Runtime::Current().Destroy(part->gameObject());
    currentPart = nullptr;
}

// Up above its place, a turn over, and a drop into the exact pose the part has on
// the slot's item.
Engine::SequenceHandle ItemBuildArea::FlyInSequence(ItemPart& part,
                                                    const Engine::Matrix4& placementMatrix) {
    // The placement is in world space while the scale tween is local, hence the division by the
    // parent's scale below: a world scale of 0.5 under a parent of scale 2 becomes 0.25.
    const Placement placement = Placement::Of(placementMatrix);
    Engine::Transform* t = part.transform();
    const Engine::Ref<ItemPart> flown = &part;
    // The appended steps add up to 0.64 seconds: 0.2 up, 0.1 pause, 0.2 turn, 0.04 pause, 0.1
    // drop. Scale and rotation join the drop but take 0.05, so the part has its final size and
    // angle halfway down.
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
    // The part was added before the flight, so a count of 1 means that it is the item's first.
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
    HideAllActionButtons();
    if (ItemPart* part = currentPart.Get()) {
        Engine::Log::Info("build area: the player gave up the part " + part->Id());
        Engine::Runtime::Current().Destroy(part->gameObject());
    }
    // Giving up pays no coins. The part and the state are reset before the report, so that whoever
    // reacts to it finds the area idle.
    SaveGameManager::Instance()->ClearFreePart();
    currentPart = nullptr;
    state = State::Normal;
    ReportPlaced();
}

void ItemBuildArea::OnAutoBuildOn() {
    for (const Engine::Ref<ItemBuildSlot>& slot : slots)
        if (!slot->IsEmpty()) slot->ShowAutoBuild();
    // The choice is only set aside here: offeringChoice stays true and the stashed buttons return
    // when the overlay closes.
    if (BuildOverlay* overlay = Overlay()) overlay->StashAndHideAllActions();
}

void ItemBuildArea::OnAutoBuildOff() {
    for (const Engine::Ref<ItemBuildSlot>& slot : slots)
        slot->HideAutoBuild();
}

void ItemBuildArea::OnAutoBuildClosed() {
    if (BuildOverlay* overlay = Overlay()) overlay->ShowStashedStateAllActions();
}

// The item copy leaves the slot for the level; the slot is empty in the save at once,
// so that a waiting part can take it.
void ItemBuildArea::OnAutoBuildTapped(ItemBuildSlot& slot) {
    if (Base::UiManager::HasInstance())
        Base::UiManager::Instance()->HideOverlay<AutoBuildOverlay>();
    LevelLink* link = LevelLink::Current();
    Item* item = slot.GetItem();
    if (!item || !link) {
        Engine::Log::Error("Build area: auto-build needs an item and the level; nothing is built");
        return;
    }
    // Cleared directly, not through HideAllActionButtons, so no ShowAutoBuild(false) is sent to
    // the level as it takes over.
    offeringChoice = false;
    // Moved out of the area first, so that the item stays visible when the area is switched off.
    item->transform()->SetParent(transform()->Parent(), true);
    slot.ClearData();
    slot.UpdateProgress();
    slot.Save();
    SaveGameManager::Instance()->WriteNow();
    SetAllSlotsFromSave();
    // A part is handed over only while one is being placed; in the normal state the level gets
    // null.
    link->AutoBuild(item, state == State::PlacingPart ? currentPart.Get() : nullptr);
}

void ItemBuildArea::HideFullItemProgress(const ItemId& itemId) {
    for (const Engine::Ref<ItemBuildSlot>& slot : slots)
        if (slot->HasItem(itemId) && slot->IsDone()) {
            slot->HideProgress();
            return;
        }
}

void ItemBuildArea::RemoveFullItem(const ItemId& itemId) {
    // The same item may be in two slots, one complete and one begun; only the first complete one
    // is emptied.
    for (const Engine::Ref<ItemBuildSlot>& slot : slots)
        if (slot->HasItem(itemId) && slot->IsDone()) {
            slot->Clear();
            slot->Save();
            return;
        }
}

void ItemBuildArea::SetOff() {
    // Moved as well as hidden, so that IsOn turns false and a later TweenOn slides in from here.
    transform()->SetPosition(offPos);
    gameObject()->SetActive(false);
    HideOverlay();
}

Engine::TweenHandle ItemBuildArea::TweenOff() {
    return Engine::Tweens::Move(transform(), offPos, SlideSeconds)
        .SetEase(Engine::Ease::OutSine)
        .OnComplete([this] {
            // Switched off only at the end of the slide, as an inactive area would not be seen
            // moving.
            gameObject()->SetActive(false);
            HideOverlay();
        });
}

void ItemBuildArea::SetOn() {
    gameObject()->SetActive(true);
    transform()->SetPosition(onPos);
    ShowOverlay();
    ShowAllInactive();
    // The area is activated first and the slots are reloaded last, so they show what the save says
    // now, including changes made while it was off.
    SetAllSlotsFromSave();
}

Engine::TweenHandle ItemBuildArea::TweenOn() {
    state = State::Normal;
    gameObject()->SetActive(true);
    ShowOverlay();
    ShowAllInactive();
    SetAllSlotsFromSave();
    return Engine::Tweens::Move(transform(), onPos, SlideSeconds).SetEase(Engine::Ease::OutSine);
}

bool ItemBuildArea::IsOn() const {
    const Engine::Vector3 offset = transform()->Position() - onPos;
    // Compares squared lengths, so the limit is a distance of about 0.00001. It allows for
    // rounding at the end of the slide but is false while the area still moves.
    return glm::dot(offset, offset) < 9.9999994e-11f;
}

} // namespace Zarel
