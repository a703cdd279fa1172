/*
 * Writes an order's title and tints the title and its backgrounds from the order's rarity.
 */
#include "ui/OrderButtonTitle.h"

#include "data/ItemRarity.h"
#include "orders/OrderData.h"
#include "platform/reflect/Reflect.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiShadow.h"
#include "platform/ui/UiText.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(OrderButtonTitle)

void OrderButtonTitle::Set(const OrderData& order) {
    const ItemRarity* rarity = order.rarity.Get();
    if (titleText) {
        titleText->SetText(order.title);
        if (rarity) {
            titleText->SetColor(rarity->BuildSlotProgressText());
            // The match is case-sensitive and finds "bold" anywhere in the font's name.
            titleText->SetBold(rarity->ItemCompleteFont().find("bold") != std::string::npos);
        }
    }
    // Without a rarity the new title is still written, but colours and weight stay as they were.
    if (!rarity) return;
    for (const Engine::Ref<Engine::UiImage>& background : titleBackgrounds) {
        if (!background) continue;
        background->SetColor(rarity->BuildSlotProgressBg());
        // The shadow is optional and takes the text's colour, not the background's.
        if (auto* shadow = background->GetComponent<Engine::UiShadow>())
            shadow->SetEffectColor(rarity->BuildSlotProgressText());
    }
}

} // namespace Zarel
