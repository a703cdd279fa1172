/*
 * Shows a copy of a catalogue room under the holder and removes it again on closing. ShowRoom
 * finds the template, replaces the copy held in room and strips it for display. Continue spawns
 * the effect and calls Hide, which drops the copy.
 */
#include "ui/NewRoomOverlay.h"

#include "catalogue/ItemDB.h"
#include "data/ItemGroupDefinition.h"
#include "framework/Layers.h"
#include "framework/TransformExtensions.h"
#include "house/House.h"
#include "house/Room.h"
#include "platform/assets/ObjectTree.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/UiText.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(NewRoomOverlay)

void NewRoomOverlay::Awake() {
    if (!roomHat) Engine::Log::Error("NewRoomOverlay: no room holder; no room can be shown");
    if (!continueBtn) {
        Engine::Log::Error("NewRoomOverlay: no continue button; the overlay cannot be closed");
        return;
    }
    continueBtn->AddListener([this] { OnContinueClicked(); });
}

// An assigned itemDB wins over the game's shared one. The result is the catalogue's own room, so
// callers copy it and leave it unchanged.
Room* NewRoomOverlay::FindTemplateRoom(const RoomId& roomId) const {
    const ItemDB* db = itemDB ? itemDB.Get() : ItemDB::Game();
    House* house = db ? db->HouseFab() : nullptr;
    if (!house) {
        Engine::Log::Error("NewRoomOverlay: no catalogue house to take room " + roomId.Id() +
                           " from");
        return nullptr;
    }
    return house->FindRoom(roomId);
}

void NewRoomOverlay::ShowRoom(const RoomId& roomId) {
    if (roomId.IsEmpty() || !roomHat) return;
    const Room* original = FindTemplateRoom(roomId);
    if (!original) return;
    // Done only once a template is found, so an unknown id leaves the present room standing, and
    // before room is overwritten, as that is the only handle on the old copy.
    DropRoomCopy();
    Engine::GameObject* copy = Engine::Instantiate(*original->gameObject(), roomHat->Position(),
                                                   roomHat->Rotation(), roomHat.Get());
    Base::TransformExtensions::SetLayerRecursive(*copy->transform(), Base::Layers::UI);
    room = copy->GetComponent<Room>();
    if (!room) return;
    room->HideAllItemsAndTags();
    room->SetRoomElementsOnDemand(true);
    if (roomTitle && room->Group()) roomTitle->SetText(room->Group()->Title());
}

void NewRoomOverlay::OnContinueClicked() {
    // Parented beside the overlay, not under it, so the effect is no child of the panel that Hide
    // closes next.
    if (claimFxFab && roomHat)
        Engine::Instantiate(*claimFxFab, roomHat->Position(), transform()->Rotation(),
                            transform()->Parent());
    Hide();
}

void NewRoomOverlay::Hide() {
    BasePanel::Hide();
    DropRoomCopy();
}

void NewRoomOverlay::DropRoomCopy() {
    // With no copy held this does nothing, so Hide may be called repeatedly.
    if (room) Engine::Runtime::Current().Destroy(room->gameObject());
    room = nullptr;
}

} // namespace Zarel
