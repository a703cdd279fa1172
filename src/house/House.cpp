/*
 * Runs the house view: slides the row of rooms in and out along z, moves it along x to centre a
 * room, and keeps rooms and overlay in step with the save game. Entering goes through PreEnter,
 * which activates the house, swaps the fog and refreshes the rooms before the slide starts;
 * leaving restores the fog and deactivates the house. Opening a room and revealing items switch
 * scrolling off first, while placing and revealing items switch it on at their end. The room list
 * is cached by Rooms(), and the overlay is optional, so its uses are guarded.
 */
#include "house/House.h"

#include "data/Variables.h"
#include "framework/MiscMath.h"
#include "framework/SimpleLensrigShakeManager.h"
#include "house/HouseScroller.h"
#include "house/HouseUi.h"
#include "house/Room.h"
#include "items/Item.h"
#include "platform/assets/ObjectTree.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/haptics/Haptics.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/WaitTween.h"
#include "save/SaveGameManager.h"

#include <algorithm>
#include <cmath>

namespace Zarel {
ENGINE_REGISTER_COMPONENT(House)

namespace {
// Each room opens once the player owns about 60 % more of the previous room's items,
// unless the room names its own step.
int ItemsToOpenStep(Room& room, Room& previous) {
    // Zero or a negative override means the room names no step of its own.
    if (room.ItemsToOpenOverride() > 0) return room.ItemsToOpenOverride();
    return Base::MiscMath::RoundToInt(static_cast<float>(previous.ItemCount()) * 0.6f, 1);
}

SaveGameManager& Save() {
    return *SaveGameManager::Instance();
}

// Owned items the player has already seen arrive.
std::vector<ItemId> ShownItems() {
    // Starts from everything owned and takes out what is still marked new, so with A, B and C
    // owned and C new the result is A and B.
    std::vector<ItemId> owned = Save().GetOwnedItems();
    const std::vector<ItemId> fresh = Save().GetNewItems();
    std::erase_if(owned, [&](const ItemId& id) {
        return std::find(fresh.begin(), fresh.end(), id) != fresh.end();
    });
    return owned;
}
} // namespace

void House::Awake() {
    for (const Engine::Ref<Room>& room : Rooms())
        for (const Engine::Ref<Item>& item : room->Items())
            if (item) item->InitWithId();
    scroller = GetComponentInChildren<HouseScroller>(true);
    if (!scroller) Engine::Log::Error("House: no HouseScroller below " + gameObject()->Name());
    // The house moves opposite to the rooms, so the last room gives the minimum and the first the
    // maximum: rooms at local x 0, 10 and 20 give a range of -20 to 0.
    if (scroller && !Rooms().empty()) {
        scroller->SetState(HouseScroller::ScrollState::NotAllowed);
        scroller->SetMinMax(GetXToCenterRoom(*Rooms().back()), GetXToCenterRoom(*Rooms().front()));
    }
}

// Rooms receive the overlay even when it is null, which detaches them from the old one. Init runs
// between Show and Hide, so a new overlay ends up hidden.
void House::SetUi(HouseUi* overlay) {
    ui = overlay;
    for (const Engine::Ref<Room>& room : Rooms())
        if (room) room->SetUi(overlay);
    if (!ui) return;
    ui->Show();
    ui->Init(Rooms());
    ui->Hide();
}

// Active as authored below the house, whether or not the house itself is on screen:
// the level mode keeps its copy switched off most of the time.
const std::vector<Engine::Ref<Room>>& House::Rooms() {
    // The list is built once and then reused, so rooms added or switched on later do not appear.
    // An empty result is not kept and is searched for again on the next call.
    if (!rooms.empty()) return rooms;
    for (Room* room : GetComponentsInChildren<Room>(true)) {
        // Checks the room and each parent up to, but not including, the house. One inactive link
        // leaves the room out.
        bool active = true;
        for (Engine::Transform* t = room->transform(); active && t != transform(); t = t->Parent())
            active = t->gameObject()->ActiveSelf();
        if (active) rooms.emplace_back(room);
    }
    return rooms;
}

// The item threshold is a running total over the rooms, while the unlock level rises by 10 per
// room. With steps of 6 and 12, three rooms get thresholds 0, 6 and 18 and unlock levels 0, 10 and
// 20. Reordering the rooms therefore changes both numbers.
void House::InitAsFab() {
    const auto& list = Rooms();
    int itemsToOpen = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        Room& room = *list[i];
        if (i > 0) itemsToOpen += ItemsToOpenStep(room, *list[i - 1]);
        room.InitWithId(itemsToOpen, 10 * static_cast<int>(i));
        for (const Engine::Ref<Item>& item : room.Items())
            item->InitAsFab(room.Group());
    }
}

// The comparison is strict: a room with unlock level 10 opens here at level 11, not at level 10.
// Rooms without an id are skipped.
void House::CheckOpenRoomsOnStartUp() {
    const int level = Save().Level();
    for (const Engine::Ref<Room>& room : Rooms())
        if (room && room->UnlocksOnLevel() < level && !room->Id().IsEmpty())
            Save().AddRoom(room->Id());
}

// Picks the highest unlock level strictly below the given level. With rooms at 0, 10 and 20, level
// 11 picks the room at 10 and level 10 still picks the one at 0. Only that room is tested, so an
// earlier room that is still closed is not reported. roomId is also written when the room is
// already open and the answer is false; it stays untouched when no room is due.
bool House::TryGetRoomToOpen(int level, RoomId& roomId) {
    std::vector<Room*> byUnlockLevel;
    for (const Engine::Ref<Room>& room : Rooms())
        if (room) byUnlockLevel.push_back(room.Get());
    // A stable sort keeps hierarchy order among equal unlock levels, so the later of two such
    // rooms is the one picked.
    std::stable_sort(byUnlockLevel.begin(), byUnlockLevel.end(), [](const Room* a, const Room* b) {
        return a->UnlocksOnLevel() < b->UnlocksOnLevel();
    });
    const Room* due = nullptr;
    for (const Room* room : byUnlockLevel)
        if (room->UnlocksOnLevel() < level) due = room;
    if (!due || due->Id().IsEmpty()) return false;
    roomId = due->Id();
    return !Save().IsRoomOpen(roomId);
}

// Reaching the threshold is enough here, unlike the strict level test: 6 owned items open rooms
// with thresholds 0 and 6, but not 18.
std::set<RoomId> House::GetRoomsOpenFromItemsCollected() {
    std::set<RoomId> open;
    const int owned = Save().OwnedItemCount();
    for (const Engine::Ref<Room>& room : Rooms())
        if (room && room->TotalItemsToOpen() <= owned) open.insert(room->Id());
    return open;
}

Engine::Routine House::OpenRoomCo(RoomId roomId) {
    AllowScroll(false);
    // Saved before the animation, so a run that stops during the opening still has the room open.
    Save().AddRoom(roomId);
    Room* room = FindRoom(roomId);
    if (!room || room->State() == Room::RoomState::Open) co_return;
    Engine::Routine opening = room->OpenCo();
    co_await opening;
}

void House::UseHouseFog() {
    const Variables* variables = Variables::Game();
    if (!variables) return;
    Engine::RenderSettings& settings = Engine::RenderSettings::Current();
    // Remembers the outside fog only once. Entering again before RestoreFog would otherwise store
    // the house's own fog as the one to go back to.
    if (!fogBefore) fogBefore = Engine::Vector2(settings.fogStart, settings.fogEnd);
    settings.fogStart = variables->house.fogStart;
    settings.fogEnd = variables->house.fogEnd;
}

// Clears the remembered fog after using it, so the several exit paths can each call this and a
// repeated call does nothing.
void House::RestoreFog() {
    if (!fogBefore) return;
    Engine::RenderSettings& settings = Engine::RenderSettings::Current();
    settings.fogStart = fogBefore->x;
    settings.fogEnd = fogBefore->y;
    fogBefore.reset();
}

// Covers a house destroyed while it is showing, since the fog settings are shared and outlive it.
void House::OnDestroy() {
    RestoreFog();
}

// Room states come from the save before the items are refreshed, and the overlay labels are
// updated last, from rooms that are already current.
void House::PreEnter() {
    if (ui) ui->Show();
    AllowScroll(false);
    gameObject()->SetActive(true);
    UseHouseFog();
    for (const Engine::Ref<Room>& room : Rooms())
        if (room) room->SetOpen(Save().IsRoomOpen(room->Id()));
    UpdateRoomsFromSave();
    if (ui) ui->UpdateAllRoomsUi();
}

Engine::TweenHandle House::TweenOn() {
    PreEnter();
    return Engine::Tweens::MoveZ(transform(), 0, SlideSeconds).SetEase(Engine::Ease::OutSine);
}

// The fog and the active state change only when the slide has ended, so the house stays visible on
// its way to OffZ. The callback holds a Ref and tests it because the house may be gone by then.
Engine::TweenHandle House::TweenOff() {
    AllowScroll(false);
    Engine::Ref<House> self = this;
    return Engine::Tweens::MoveZ(transform(), OffZ, SlideSeconds)
        .SetEase(Engine::Ease::OutSine)
        .OnComplete([self] {
            if (!self) return;
            self->RestoreFog();
            self->gameObject()->SetActive(false);
        });
}

// The end state of TweenOff at once, without the slide.
void House::SetOff() {
    Engine::Vector3 position = transform()->Position();
    position.z = OffZ;
    transform()->SetPosition(position);
    RestoreFog();
    gameObject()->SetActive(false);
}

// Moves only x and does so at once; an unknown room leaves the house where it is.
void House::CenterOnRoom(const RoomId& roomId) {
    Room* room = FindRoom(roomId);
    if (!room) return;
    Engine::Vector3 position = transform()->Position();
    position.x = GetXToCenterRoom(*room);
    transform()->SetPosition(position);
}

void House::CenterOnRoomWithItem(const ItemId& itemId) {
    if (const std::optional<RoomId> roomId = FindRoomId(itemId)) CenterOnRoom(*roomId);
}

void House::PlaceItem(Item* item) {
    StartRoutine(PlaceItemCo(item));
}

// The item is held by Ref because it can be destroyed during the waits, so it is tested again
// before later use. Room and placement are looked up once, before the first wait.
Engine::Routine House::PlaceItemCo(Engine::Ref<Item> item) {
    if (!item) co_return;
    Room* room = FindRoom(item->Id());
    Engine::Transform* place = FindItemPlacement(item->Id());
    Engine::Transform* t = item->transform();
    // The item must share the placement's parent, because the flight below aims at the placement's
    // local position, rotation and scale.
    t->SetParent(place->Parent(), true);
    {
        // The item grows for 0.2 s, holds for 0.2 s, loses its tag, then moves, turns and shrinks
        // together in 0.2 s, about 0.6 s in all. The link ties the sequence to the item's life.
        const Engine::WaitTween flight(
            Engine::Tweens::Sequence()
                .Append(Engine::Tweens::Scale(t, 2.2f, 0.2f).SetEase(Engine::Ease::InOutQuint))
                .AppendInterval(0.2f)
                .AppendCallback([item] {
                    if (item) item->HideRaritytag();
                })
                .Append(Engine::Tweens::LocalMove(t, place->LocalPosition(), 0.2f)
                            .SetEase(Engine::Ease::InSine))
                .Join(Engine::Tweens::LocalRotateQuaternion(t, place->LocalRotation(), 0.2f)
                          .SetEase(Engine::Ease::InSine))
                .Join(Engine::Tweens::Scale(t, place->LocalScale(), 0.2f)
                          .SetEase(Engine::Ease::InSine))
                .SetLink(item->Life()));
        co_await flight;
    }
    co_await Engine::NextFrame();
    co_await Engine::NextFrame();
    // The flying item is removed before the refresh, as the room's own copy stands at the same
    // place.
    if (item) Engine::Runtime::Current().Destroy(item->gameObject());
    UpdateRoomsFromSave();
    if (ui && room) ui->UpdateRoomUiContent(*room);
    Engine::Haptics::Play(Engine::HapticPreset::LightImpact);
    if (Base::SimpleLensrigShakeManager::HasInstance())
        Base::SimpleLensrigShakeManager::Instance()->Shake("PlaceItemInRoom");
    const Variables* variables = Variables::Game();
    if (variables && variables->house.fxPlacePartInRoom)
        Engine::Instantiate(*variables->house.fxPlacePartInRoom, place->Position(),
                            place->Rotation(), transform());
    if (ui) ui->UpdateAllRoomsUi();
    Save().ClearNewItems();
    co_await Engine::WaitSeconds(0.3f);
    AllowScroll(true);
    if (ui) {
        ui->Show();
        ui->ShowBackBtn(true);
        if (room) ui->ShowRoomActions(*room);
    }
}

void House::RevealAllNewItems() {
    if (Save().NewItemsCount() > 0) StartRoutine(RevealAllNewItemsCo());
}

// Groups the items by room and sorts the groups by local x, so the house travels in one direction
// through the reveal. Items keep their given order inside a group: a and c in a room at x 10 and b
// in a room at x 0 come out as b, a, c. Items without a room form a group of their own, sorted as
// x 0.
std::vector<ItemId> House::GetOrderedItemsToReveal(const std::vector<ItemId>& newItems) {
    std::vector<std::pair<Room*, std::vector<ItemId>>> groups;
    for (const ItemId& id : newItems) {
        Room* room = FindRoom(id);
        auto it = std::find_if(groups.begin(), groups.end(),
                               [room](const auto& g) { return g.first == room; });
        if (it == groups.end()) it = groups.insert(groups.end(), {room, {}});
        it->second.push_back(id);
    }
    std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) {
        const float ax = a.first ? a.first->transform()->LocalPosition().x : 0;
        const float bx = b.first ? b.first->transform()->LocalPosition().x : 0;
        return ax < bx;
    });
    std::vector<ItemId> ordered;
    for (const auto& [room, ids] : groups)
        ordered.insert(ordered.end(), ids.begin(), ids.end());
    return ordered;
}

std::optional<ItemId> House::GetFirstItemToReveal() {
    const std::vector<ItemId> ordered = GetOrderedItemsToReveal(Save().GetNewItems());
    if (ordered.empty()) return std::nullopt;
    return ordered.front();
}

Engine::Routine House::RevealAllNewItemsCo() {
    AllowScroll(false);
    if (ui) ui->ShowBackBtn(false);
    // Copied before the clear, which empties the save's list. From then on these items count as
    // seen, so a room refresh shows them even if the reveal is cut short.
    const std::vector<ItemId> fresh = Save().GetNewItems();
    Save().ClearNewItems();
    const std::vector<ItemId> ordered = GetOrderedItemsToReveal(fresh);
    // The reveal starts from the room in view, so no move is made if the first item belongs there.
    Engine::Ref<Room> current = FindRoomClosestToCenter();
    co_await Engine::WaitSeconds(0.3f);
    for (const ItemId& id : ordered) {
        Room* room = FindRoom(id);
        if (!room) {
            Engine::Log::Error("House: no room holds the new item " + id.Id());
            continue;
        }
        if (room != current.Get()) {
            // Travel takes 0.2 s per room, capped at 0.6 s: one room takes 0.2 s, two take 0.4 s,
            // and three or more take 0.6 s.
            const int steps = std::abs(RoomIndex(room) - RoomIndex(current.Get()));
            const float seconds = std::min(0.2f * static_cast<float>(steps), 0.6f);
            current = room;
            {
                const Engine::WaitTween move(
                    Engine::Tweens::MoveX(transform(), GetXToCenterRoom(*room), seconds)
                        .SetEase(Engine::Ease::InOutSine)
                        .SetLink(Life()));
                co_await move;
            }
            co_await Engine::WaitSeconds(0.2f);
        }
        // The room may have been destroyed during the waits above; the Ref then tests false and
        // the item is passed over.
        if (!current) continue;
        current->RevealItem(id);
        if (ui) ui->UpdateRoomUiContent(*current);
        co_await Engine::WaitSeconds(0.4f);
    }
    if (ui) ui->UpdateAllRoomsUi();
    co_await Engine::WaitSeconds(0.1f);
    AllowScroll(true);
    if (ui) ui->ShowBackBtn(true);
}

void House::UpdateRoomsFromSave() {
    const std::vector<ItemId> shown = ShownItems();
    for (const Engine::Ref<Room>& room : Rooms())
        if (room) room->UpdateRoom(shown);
}

// The house's own transform is the fallback, so the result is not null even for an item no room
// holds.
Engine::Transform* House::FindItemPlacement(const ItemId& itemId) {
    for (const Engine::Ref<Room>& room : Rooms())
        if (Item* item = room ? room->GetItem(itemId) : nullptr) return item->transform();
    return transform();
}

std::optional<RoomId> House::FindRoomId(const ItemId& itemId) {
    if (Room* room = FindRoom(itemId)) return room->Id();
    return std::nullopt;
}

Room* House::FindRoom(const ItemId& itemId) {
    for (const Engine::Ref<Room>& room : Rooms())
        if (room && room->HasItem(itemId)) return room.Get();
    return nullptr;
}

Room* House::FindRoom(const RoomId& roomId) {
    for (const Engine::Ref<Room>& room : Rooms())
        if (room && room->Id() == roomId) return room.Get();
    return nullptr;
}

// Measures world x only, because a centred room stands at world x 0. On a tie the earlier room
// wins, and the result is null when there are no rooms.
Room* House::FindRoomClosestToCenter() {
    Room* closest = nullptr;
    float best = 0;
    for (const Engine::Ref<Room>& room : Rooms()) {
        if (!room) continue;
        const float distance = std::abs(room->transform()->Position().x);
        if (!closest || distance < best) {
            closest = room.Get();
            best = distance;
        }
    }
    return closest;
}

// A room at local x 12 needs the house at x -12 to stand on world x 0. This relies on the house
// being neither scaled nor turned.
float House::GetXToCenterRoom(const Room& room) const {
    return -room.transform()->LocalPosition().x;
}

// An unknown or null room counts as index 0; the reveal uses this only to time its travel.
int House::RoomIndex(const Room* room) {
    const auto& list = Rooms();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].Get() == room) return static_cast<int>(i);
    return 0;
}

void House::AllowScroll(bool allow) {
    if (scroller) scroller->SetScrollAllowed(allow);
}

void House::ScrollSnapStarted() {
    for (const Engine::Ref<Room>& room : Rooms())
        if (room) room->ScrollSnapStarted();
}

// The rooms are told first; then the actions of the room now nearest the centre appear, to be
// hidden again by ScrollStarted.
void House::ScrollSnapped() {
    for (const Engine::Ref<Room>& room : Rooms())
        if (room) room->ScrollSnapped();
    if (Room* centre = FindRoomClosestToCenter(); centre && ui) ui->ShowRoomActions(*centre);
}

void House::ScrollStarted() {
    if (ui) ui->HideRoomActions();
}

} // namespace Zarel
