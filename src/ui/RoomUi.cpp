/*
 * Fills a room's label from the state of the room. UpdateUi switches between two halves that
 * exclude each other, the locked text and the info block, and ShowInfo fills the latter. Enter
 * does the same update and then pops the label in, while Hide turns both halves off. Awake gathers
 * the background images that ShowInfo later tints, so a label updated before Awake leaves them
 * untinted.
 */
#include "ui/RoomUi.h"

#include "data/ItemGroupDefinition.h"
#include "framework/MiscMath.h"
#include "house/Room.h"
#include "house/RoomChain.h"
#include "platform/graphics/Material.h"
#include "platform/reflect/Reflect.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiShadow.h"
#include "platform/ui/UiText.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(RoomUi)

void RoomUi::Awake() {
    if (!backgroundHat) return;
    // The shadow of a pair may be null for an image without one, which is why ShowInfo tests the
    // two halves of a pair separately.
    for (Engine::UiImage* image : backgroundHat->GetComponentsInChildren<Engine::UiImage>(true))
        backgrounds.emplace_back(image, image->GetComponent<Engine::UiShadow>());
}

Engine::UiRect* RoomUi::RectTransform() {
    if (!rectTransform) rectTransform = GetComponent<Engine::UiRect>();
    return rectTransform.Get();
}

int RoomUi::ShownPercent(int shown, int total) {
    // A room without items reads 0% and never reaches the division.
    if (total <= 0) return 0;
    // The casts keep the fraction that integer division would drop: 1 of 8 gives 12.5 and shows
    // 12, 3 of 8 gives 37.5 and shows 38.
    const float share = static_cast<float>(shown) / static_cast<float>(total) * 100.0f;
    return Base::MiscMath::RoundToInt(share, 1);
}

void RoomUi::UpdateUi(Room& room) {
    const bool open = room.State() == Room::RoomState::Open;
    if (lockedHat) lockedHat->SetActive(!open);
    if (open) {
        ShowInfo(room);
        return;
    }
    if (infoHat) infoHat->SetActive(false);
    if (lockedText) {
        // A chain's own text wins when it is not empty; otherwise the label names the unlocking
        // level, such as "Level 12".
        const RoomChain* chain = room.Chain();
        lockedText->SetText(chain && !chain->InfoText().empty()
                                ? chain->InfoText()
                                : "Level " + std::to_string(room.UnlocksOnLevel()));
    }
}

void RoomUi::ShowInfo(Room& room) {
    if (infoHat) infoHat->SetActive(true);
    const ItemGroupDefinition* group = room.Group();
    // Without a group or a sticker material the sticker keeps the colour it had.
    if (sticker && group && group->GetStickerMaterial())
        sticker->SetColor(group->GetStickerMaterial()->Color());
    if (title && group) title->SetText(group->Title());
    if (percent) {
        percent->SetColor(room.UITextColor());
        percent->SetText(std::to_string(ShownPercent(room.OpenItemCount(), room.ItemCount())) +
                         "%");
    }
    for (auto& [image, shadow] : backgrounds) {
        if (image) image->SetColor(room.UiBackgroundColor());
        if (shadow) shadow->SetEffectColor(room.UiBackgroundShadowColor());
    }
}

void RoomUi::Enter(Room& room) {
    UpdateUi(room);
    // The tween starts from the current scale, so the label is first shrunk to nothing and then
    // grows to full size in 0.4 seconds.
    transform()->SetLocalScale(Engine::Vector3(0));
    Engine::Tweens::Scale(transform(), 1.0f, 0.4f)
        .SetEase(Engine::Ease::OutElastic)
        .SetLink(Life());
}

void RoomUi::Hide() {
    if (infoHat) infoHat->SetActive(false);
    if (lockedHat) lockedHat->SetActive(false);
}

} // namespace Zarel
