#pragma once

#include "framework/Ids.h"
#include "platform/math/Math.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/TweenHandle.h"

#include <optional>
#include <set>
#include <vector>

namespace Engine {
class Transform;
} // namespace Engine

namespace Zarel {

class HouseScroller;
class HouseUi;
class Item;
class Room;

// The row of rooms the player scrolls through, first room at the smallest local x.
// The catalogue numbers the rooms of the template once; the level mode shows a copy.
// Centring a room puts its local x on world x 0.
class House : public Engine::Component {
    ENGINE_TYPE(House)
public:
    template <class V> void Reflect(V& v) { Component::Reflect(v); }

    // Gives every room its id, item count threshold and unlock level, and readies every
    // room item as a template of that room's group.
    void InitAsFab();

    // The rooms authored active among the descendants, in hierarchy order.
    const std::vector<Engine::Ref<Room>>& Rooms();
    HouseScroller* Scroller() const { return scroller.Get(); }
    HouseUi* Ui() const { return ui.Get(); }
    // The overlay the house shows its labels and actions on; the house hands it to its
    // rooms and fills it with their labels.
    void SetUi(HouseUi* overlay);

    // Opens in the save game every room whose unlock level lies below the saved level,
    // so that a run which stopped before a room's opening finished loses nothing.
    void CheckOpenRoomsOnStartUp();
    // The room that should be open at this level; true only when it is not open yet.
    bool TryGetRoomToOpen(int level, RoomId& roomId);
    std::set<RoomId> GetRoomsOpenFromItemsCollected();
    // The room opens in the save game and, if it was locked, plays its opening.
    Engine::Routine OpenRoomCo(RoomId roomId);

    Engine::TweenHandle TweenOn();
    Engine::TweenHandle TweenOff();
    void SetOff();
    void CenterOnRoom(const RoomId& roomId);
    void CenterOnRoomWithItem(const ItemId& itemId);

    // The kept item flies into its place; its room's own copy then shows it.
    void PlaceItem(Item* item);
    Engine::Routine PlaceItemCo(Engine::Ref<Item> item);
    // Reveals the save game's new items room by room, when there are any.
    void RevealAllNewItems();
    std::optional<ItemId> GetFirstItemToReveal();
    std::vector<ItemId> GetOrderedItemsToReveal(const std::vector<ItemId>& newItems);
    // Every room shows the items the player owns and has seen revealed.
    void UpdateRoomsFromSave();

    // The room's own copy of the item; the house itself when no room holds it.
    Engine::Transform* FindItemPlacement(const ItemId& itemId);
    std::optional<RoomId> FindRoomId(const ItemId& itemId);
    Room* FindRoom(const ItemId& itemId);
    Room* FindRoom(const RoomId& roomId);
    Room* FindRoomClosestToCenter();
    float GetXToCenterRoom(const Room& room) const;

    void AllowScroll(bool allow);
    void ScrollSnapStarted();
    void ScrollSnapped();
    void ScrollStarted();

    static constexpr float OffZ = 10;
    static constexpr float SlideSeconds = 0.3f;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void PreEnter();
    // The house view's fog while the house shows; the previous fog comes back after.
    void UseHouseFog();
    void RestoreFog();
    Engine::Routine RevealAllNewItemsCo();
    int RoomIndex(const Room* room);

    std::vector<Engine::Ref<Room>> rooms;
    Engine::Ref<HouseScroller> scroller;
    Engine::Ref<HouseUi> ui;
    std::optional<Engine::Vector2> fogBefore;
};

} // namespace Zarel
