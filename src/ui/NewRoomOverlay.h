#pragma once

#include "catalogue/ItemDB.h"
#include "framework/BasePanel.h"
#include "framework/Ids.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "ui/ZarelButton.h"

namespace Engine {
class Transform;
class UiText;
} // namespace Engine

namespace Zarel {

class Room;

// Presents a room that has just become the player's: an empty copy of it from the
// catalogue's house, with the pieces only this presentation shows, under its title.
// Continue celebrates and closes; closing drops the copy.
class NewRoomOverlay : public Base::BasePanel {
    ENGINE_TYPE(NewRoomOverlay)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("roomHat", roomHat);
        v("roomTitle", roomTitle);
        v("claimFxFab", claimFxFab);
        v("itemDB", itemDB);
        v("continueBtn", continueBtn);
    }

    // Nothing for an empty id or a room the house does not hold.
    void ShowRoom(const RoomId& roomId);
    void OnContinueClicked();
    void Hide() override;

    Room* ShownRoom() const { return room.Get(); }
    Engine::UiText* RoomTitle() const { return roomTitle.Get(); }
    Base::ZarelButton* ContinueBtn() const { return continueBtn.Get(); }

protected:
    void Awake() override;

private:
    Room* FindTemplateRoom(const RoomId& roomId) const;
    void DropRoomCopy();

    Engine::Ref<Engine::Transform> roomHat;
    Engine::Ref<Engine::UiText> roomTitle;
    Engine::Ref<Engine::GameObject> claimFxFab;
    Engine::Ref<ItemDB> itemDB;
    Engine::Ref<Base::ZarelButton> continueBtn;
    Engine::Ref<Room> room;
};

} // namespace Zarel
