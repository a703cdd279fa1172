#pragma once

#include "framework/Ids.h"
#include "platform/math/Math.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/TweenHandle.h"

#include <vector>

namespace Zarel {

class BuildOverlay;
class GameStateValue;
class Item;
class ItemBuildSlot;
class ItemPart;
class LevelLink;

// The row of build slots below the box where items take shape, one freed part at a
// time. A freed part flies into the open slot that builds its item (or an empty one);
// the slot is saved at once, and the area reports the part placed or hands the
// completed item to the level.
class ItemBuildArea : public Engine::Component {
    ENGINE_TYPE(ItemBuildArea)
public:
    enum class State { Normal = 0, PlacingPart = 1 };

    static constexpr Engine::Vector3 offPos{0, 0, -8};
    static constexpr Engine::Vector3 onPos{0, 0, -1.25f};
    static constexpr float SlideSeconds = 0.3f;

    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("gameState", gameState);
    }

    void PlacePart(ItemPart* part, float delay);
    // The open slot that would take the part being placed: the first that builds its
    // item and does not show the part yet, else the first empty one.
    bool TryGetSlotForPart(ItemBuildSlot*& slot) const;
    // Flies the part being placed into the slot and records it there.
    Engine::Routine OnPlacePartTapped(Engine::Ref<ItemBuildSlot> slot);
    // The full-area choices, each the player's answer for one slot: sell or discard
    // its partial item (the waiting part then takes the slot), or unlock it with a
    // rewarded video.
    void OnSellSlotTapped(ItemBuildSlot& slot);
    void OnDiscardSlotTapped(ItemBuildSlot& slot);
    void OnUnlockSlotTapped(ItemBuildSlot& slot);
    // Empties the slot, paying `value` coins, and places the waiting part.
    void GetRidOfSlotContent(ItemBuildSlot& slot, int value);
    // Gives up the freed part instead of placing it.
    void OnSellClicked();
    // Auto-build: while its overlay shows, every slot with an item can be picked and
    // the slot actions step aside; they come back when the overlay is closed. A
    // picked slot (its wrench already spent) gives its item to the level to complete,
    // together with the part waiting for a slot, if any.
    void OnAutoBuildOn();
    void OnAutoBuildOff();
    void OnAutoBuildClosed();
    void OnAutoBuildTapped(ItemBuildSlot& slot);
    // A part freed in a run that stopped while the area was full waits in the save; it
    // comes back here with the full-area choice. True when it did, so that the level
    // goes on only once the player has chosen.
    bool OfferPendingPart();
    void HideFullItemProgress(const ItemId& itemId);
    // Empties and saves the slot that holds this item complete.
    void RemoveFullItem(const ItemId& itemId);
    void SaveSlots();
    void ShowAllInactive();
    // Restores every slot from the save, moves complete items to the owned items, and
    // saves the slots again.
    void UpdateSlots();
    void SetAllSlotsFromSave();

    void SetOff();
    Engine::TweenHandle TweenOff();
    void SetOn();
    Engine::TweenHandle TweenOn();
    bool IsOn() const;

    State CurrentState() const { return state; }
    ItemPart* CurrentPart() const { return currentPart.Get(); }
    const std::vector<Engine::Ref<ItemBuildSlot>>& Slots() const { return slots; }
    // Whether the area waits for the player's answer to a full area.
    bool IsOfferingChoice() const { return offeringChoice; }
    BuildOverlay* Overlay() const;

protected:
    void Awake() override;
    // Repairs what a run that stopped early left behind: complete items still in their
    // slots join the owned items, and a freed part that was never placed is placed.
    void Start() override;

private:
    // Mends the save's slots and shows them; once, whoever asks first.
    void Prepare();
    void PlacePendingFreePart();
    void ShowFullAreaChoice();
    void OnPlacePartActionTapped(ItemBuildSlot& slot);
    void OnUnlockVideoWatched(ItemBuildSlot* unlocking);
    void ShowOverlay();
    void HideOverlay();
    void HideAllActionButtons();
    ItemBuildSlot* SlotFor(const ItemPart& part) const;
    Engine::Routine PlacePartCo(Engine::Ref<ItemPart> part, float delay);
    Engine::SequenceHandle FlyInSequence(ItemPart& part, const Engine::Matrix4& placement);
    void OnPartArrived(ItemBuildSlot& slot);
    // The open slots: as many of the area's slots as the save has open.
    int OpenSlotCount() const;
    void ReportPlaced();

    Engine::Ref<GameStateValue> gameState;
    std::vector<Engine::Ref<ItemBuildSlot>> slots;
    Engine::Ref<ItemPart> currentPart;
    State state = State::Normal;
    bool prepared = false;
    bool offeringChoice = false;
};

} // namespace Zarel
