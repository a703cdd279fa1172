/*
 * Runs the interface over the house: a label for each room, the room action panels, and a back
 * button for each of two layouts. Init builds the list of rooms and labels that the per-room
 * methods search through LabelOf; a room without a label is skipped quietly. Show resets the
 * panels and picks the layout by the player's level, and LateUpdate keeps the labels over their
 * rooms.
 */
#include "ui/HouseOverlay.h"

#include "flow/LevelLink.h"
#include "house/Room.h"
#include "platform/assets/ObjectTree.h"
#include "platform/camera/Camera.h"
#include "platform/reflect/Reflect.h"
#include "platform/ui/UiRect.h"
#include "save/SaveGameManager.h"
#include "ui/RoomDecorationShop.h"
#include "ui/RoomUi.h"
#include "ui/RoomUnlockNow.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(HouseOverlay)

namespace {
void SetActive(const Engine::Component* component, bool active) {
    if (component) component->gameObject()->SetActive(active);
}
} // namespace

void HouseOverlay::Awake() {
    roomDecorationShop = GetComponentInChildren<RoomDecorationShop>(true);
    if (!roomDecorationShop) Engine::Log::Error("HouseOverlay: no RoomDecorationShop below it");
    for (Base::ZarelButton* back : {backSimpleBtn.Get(), backAdvBtn.Get()})
        if (back) back->AddListener([this] { OnBackClicked(); });
}

void HouseOverlay::OnBackClicked() {
    if (LevelLink* link = LevelLink::Current()) link->ReturnFromHouse();
}

void HouseOverlay::Show() {
    HouseUi::Show();
    HideRoomActions();
    // Both back buttons start hidden on each Show, until ShowBackBtn(true) is called.
    ShowBackBtn(false);
    // The level is read on each Show, so a player who has just reached AdvancedUiLevel gets the
    // advanced layout the next time this runs.
    const bool advanced = SaveGameManager::Instance()->Level() >= AdvancedUiLevel;
    if (simpleUi) simpleUi->SetActive(!advanced);
    if (advancedUi) advancedUi->SetActive(advanced);
}

void HouseOverlay::ShowBackBtn(bool active) {
    SetActive(backSimpleBtn.Get(), active);
    SetActive(backAdvBtn.Get(), active);
}

Base::ZarelButton* HouseOverlay::ShownBackBtn() const {
    // ShowBackBtn switches both buttons alike, so their own flags cannot tell them apart. The test
    // on the whole hierarchy rules out a button whose parent is switched off.
    for (Base::ZarelButton* back : {backSimpleBtn.Get(), backAdvBtn.Get()})
        if (back && back->gameObject()->ActiveInHierarchy()) return back;
    return nullptr;
}

void HouseOverlay::Init(const std::vector<Engine::Ref<Room>>& rooms) {
    if (!roomUiFab) Engine::Log::Error("HouseOverlay: no room label template");
    Engine::Transform* parent = labels ? labels.Get() : transform();
    for (const Engine::Ref<Room>& room : rooms) {
        // A room that already has a label is passed over, so a second Init, or a room listed
        // twice, does not double it.
        if (!room || LabelOf(*room) || !roomUiFab) continue;
        Engine::GameObject* copy = Engine::Instantiate(*roomUiFab->gameObject(), parent);
        roomUis.emplace_back(room, copy->GetComponent<RoomUi>());
    }
    // This second pass covers all the given rooms, so labels made by an earlier call are refreshed
    // as well.
    for (const Engine::Ref<Room>& room : rooms)
        if (room) UpdateRoomUiContent(*room);
}

RoomUi* HouseOverlay::LabelOf(const Room& room) const {
    for (const auto& [labelled, label] : roomUis)
        if (labelled.Get() == &room) return label.Get();
    return nullptr;
}

void HouseOverlay::UpdateAllRoomsUi() {
    for (const auto& [room, label] : roomUis)
        if (room && label) label->UpdateUi(*room);
}

void HouseOverlay::UpdateRoomUiContent(Room& room) {
    if (RoomUi* label = LabelOf(room)) label->UpdateUi(room);
}

void HouseOverlay::HideUi(Room& room) {
    if (RoomUi* label = LabelOf(room)) label->Hide();
}

void HouseOverlay::Enter(Room& room) {
    if (RoomUi* label = LabelOf(room)) label->Enter(room);
}

void HouseOverlay::ShowRoomActions(Room& room) {
    // A room that is not open gets neither panel: the shop follows the save's answer, and the
    // unlock panel is hidden in both cases.
    const bool open = SaveGameManager::Instance()->IsRoomOpen(room.Id());
    SetActive(roomDecorationShop.Get(), open);
    if (open && roomDecorationShop) roomDecorationShop->SetRoom(&room);
    SetActive(roomUnlockNow.Get(), false);
}

void HouseOverlay::HideRoomActions() {
    SetActive(roomDecorationShop.Get(), false);
    SetActive(roomUnlockNow.Get(), false);
}

void HouseOverlay::LateUpdate() {
    PlaceLabels();
}

// Each label hangs over its room's label anchor wherever the house has scrolled.
void HouseOverlay::PlaceLabels() {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return;
    for (const auto& [room, label] : roomUis) {
        if (!room || !label || !label->RectTransform()) continue;
        // The anchor is projected from the world to the screen and its depth dropped. Without a
        // main camera the labels stay where they were last placed.
        const Engine::Vector3 screen = camera->WorldToScreenPoint(room->UICenter());
        label->RectTransform()->SetScreenPosition({screen.x, screen.y});
    }
}

} // namespace Zarel
