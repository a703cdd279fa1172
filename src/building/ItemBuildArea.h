#pragma once

#include "framework/Ids.h"
#include "platform/math/Math.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/TweenHandle.h"

namespace Zarel {

class GameStateValue;
class Item;
class ItemPart;
class LevelLink;

// The row of build slots below the box where items take shape, one freed part at a
// time. A freed part is recorded at once in the save game's slot that builds its item
// (or an empty one), and the area reports it placed, or hands a completed item to the
// level. A part that finds no open slot is given up.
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
    // Gives up the freed part instead of placing it.
    void OnSellClicked();
    void HideFullItemProgress(const ItemId& itemId);
    // Empties the save game's slot that holds this item complete.
    void RemoveFullItem(const ItemId& itemId);

    void SetOff();
    Engine::TweenHandle TweenOff();
    void SetOn();
    Engine::TweenHandle TweenOn();
    bool IsOn() const;

    State CurrentState() const { return state; }
    ItemPart* CurrentPart() const { return currentPart.Get(); }

protected:
    // Repairs what a run that stopped early left behind: complete items still in their
    // slots join the owned items, and a freed part that was never placed is placed.
    void Start() override;

private:
    void MoveCompleteItemsToOwned();
    void PlacePendingFreePart();
    // The part is recorded in the slot; true when the slot's item is now complete.
    static bool RecordPart(int slot, const Item& fab, int partIndex);
    Engine::Routine PlacePartCo(Engine::Ref<ItemPart> part, float delay);
    // The open slot that builds the part's item and still lacks the part, else the
    // first empty open slot; -1 when the area is full.
    static int SlotForPart(const ItemId& itemId, int partIndex);
    void ReportPlaced();
    void PresentCompletedItem(Item& fab, LevelLink& link);

    Engine::Ref<GameStateValue> gameState;
    Engine::Ref<ItemPart> currentPart;
    State state = State::Normal;
};

} // namespace Zarel
