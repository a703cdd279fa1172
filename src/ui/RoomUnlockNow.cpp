/*
 * Runs the offer to open a room for a rewarded video. SetAndShowRoom stores the room's id and must
 * come before a click, because Unlocked saves and announces that stored id. A click leads to
 * either Unlocked, which hides the offer, or Failed, which lets the player try again if a video is
 * ready.
 */
#include "ui/RoomUnlockNow.h"

#include "house/Room.h"
#include "monetisation/ZarelAds.h"
#include "platform/reflect/Reflect.h"
#include "save/SaveGameManager.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(RoomUnlockNow)

namespace {
bool RvReady() {
    ZarelAds* ads = ZarelAds::Game();
    return ads && ads->IsRewardedVideoReady();
}
} // namespace

void RoomUnlockNow::Awake() {
    if (button) button->AddListener([this] { OnRvUnlockClicked(); });
}

void RoomUnlockNow::SetAndShowRoom(Room& room) {
    currentRoom = room.Id();
    gameObject()->SetActive(true);
    const bool ready = RvReady();
    if (button) button->SetInteractable(ready);
    if (ready) ZarelAds::Game()->SuggestRewardedVideo(RvPlacement);
}

void RoomUnlockNow::OnRvUnlockClicked() {
    // Disabled before the video starts, so a second tap cannot request another one.
    if (button) button->SetInteractable(false);
    if (!RvReady()) return;
    // The callbacks may run after this component is gone, so they hold a reference they can test
    // instead of a bare pointer.
    Engine::Ref<RoomUnlockNow> self = this;
    ZarelAds::Game()->ShowRewardVideo(
        RvPlacement,
        [self] {
            if (self) self->Unlocked();
        },
        [self] {
            if (self) self->Failed();
        });
}

void RoomUnlockNow::Unlocked() {
    // The save comes before the event, so listeners already find the room saved.
    SaveGameManager::Instance()->AddRoom(currentRoom);
    if (roomOpen) roomOpen->SetValue(currentRoom);
    gameObject()->SetActive(false);
}

void RoomUnlockNow::Failed() {
    if (button) button->SetInteractable(RvReady());
}

} // namespace Zarel
