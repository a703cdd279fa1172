#pragma once

#include "framework/Ids.h"
#include "house/RoomEvent.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "ui/ZarelButton.h"

namespace Zarel {

class Room;

// Opens a locked room at once for a rewarded video; the room's id is announced on the
// room event `roomOpen` for whoever presents it.
class RoomUnlockNow : public Engine::Component {
    ENGINE_TYPE(RoomUnlockNow)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("button", button);
        v("roomOpen", roomOpen);
    }

    static constexpr const char* RvPlacement = "RoomUnlock";

    void SetAndShowRoom(Room& room);
    void OnRvUnlockClicked();
    const RoomId& CurrentRoom() const { return currentRoom; }
    Base::ZarelButton* Button() const { return button.Get(); }

protected:
    void Awake() override;

private:
    void Unlocked();
    void Failed();

    Engine::Ref<Base::ZarelButton> button;
    Engine::Ref<RoomEvent> roomOpen;
    RoomId currentRoom;
};

} // namespace Zarel
