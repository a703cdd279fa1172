#pragma once

#include "framework/BasePanel.h"
#include "platform/scene/Ref.h"

#include <vector>

namespace Zarel {

class Room;

// What the house and its rooms ask of the house's on-screen interface (its labels,
// back buttons and room actions). The overlay that draws it lives with the screens.
class HouseUi : public Base::BasePanel {
public:
    virtual void Init(const std::vector<Engine::Ref<Room>>& rooms) = 0;
    virtual void ShowBackBtn(bool active) = 0;
    virtual void UpdateAllRoomsUi() = 0;
    virtual void UpdateRoomUiContent(Room& room) = 0;
    virtual void HideUi(Room& room) = 0;
    virtual void Enter(Room& room) = 0;
    virtual void ShowRoomActions(Room& room) = 0;
    virtual void HideRoomActions() = 0;
};

} // namespace Zarel
