#pragma once

#include "house/HouseUi.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "ui/ZarelButton.h"

#include <map>
#include <vector>

namespace Zarel {

class Room;
class RoomDecorationShop;
class RoomUi;
class RoomUnlockNow;

// The house view's interface: a label over every room that follows it as the house
// scrolls, the back button (a simple one below level 20, the advanced interface from
// then on) and the actions of the room in the middle, its decoration shop.
class HouseOverlay : public HouseUi {
    ENGINE_TYPE(HouseOverlay)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("advancedUi", advancedUi);
        v("backAdvBtn", backAdvBtn);
        v("roomUiFab", roomUiFab);
        v("roomUnlockNow", roomUnlockNow);
        v("simpleUi", simpleUi);
        v("backSimpleBtn", backSimpleBtn);
        v("labels", labels);
    }

    static constexpr int AdvancedUiLevel = 20;

    void Show() override;
    void Init(const std::vector<Engine::Ref<Room>>& rooms) override;
    void ShowBackBtn(bool active) override;
    void UpdateAllRoomsUi() override;
    void UpdateRoomUiContent(Room& room) override;
    void HideUi(Room& room) override;
    void Enter(Room& room) override;
    void ShowRoomActions(Room& room) override;
    void HideRoomActions() override;

    RoomUi* LabelOf(const Room& room) const;
    RoomDecorationShop* DecorationShop() const { return roomDecorationShop.Get(); }
    RoomUnlockNow* UnlockNow() const { return roomUnlockNow.Get(); }
    Base::ZarelButton* BackSimpleBtn() const { return backSimpleBtn.Get(); }
    Base::ZarelButton* BackAdvBtn() const { return backAdvBtn.Get(); }
    Engine::GameObject* SimpleUi() const { return simpleUi.Get(); }
    Engine::GameObject* AdvancedUi() const { return advancedUi.Get(); }
    // The back button the player sees now, or null.
    Base::ZarelButton* ShownBackBtn() const;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void OnBackClicked();
    void PlaceLabels();

    Engine::Ref<Engine::GameObject> advancedUi;
    Engine::Ref<Base::ZarelButton> backAdvBtn;
    Engine::Ref<RoomUi> roomUiFab;
    Engine::Ref<RoomUnlockNow> roomUnlockNow;
    Engine::Ref<Engine::GameObject> simpleUi;
    Engine::Ref<Base::ZarelButton> backSimpleBtn;
    // The holder the labels are made under, behind the buttons.
    Engine::Ref<Engine::Transform> labels;
    std::vector<std::pair<Engine::Ref<Room>, Engine::Ref<RoomUi>>> roomUis;
    Engine::Ref<RoomDecorationShop> roomDecorationShop;
};

} // namespace Zarel
