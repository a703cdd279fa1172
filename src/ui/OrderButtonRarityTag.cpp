/*
 * Fills an order's rarity badge with the title and colour of the given rarity, or hides it when
 * there is none.
 */
#include "ui/OrderButtonRarityTag.h"

#include "data/ItemRarity.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(OrderButtonRarityTag)

void OrderButtonRarityTag::Set(const ItemRarity* rarity) {
    if (!rarity) {
        Engine::Log::Error("OrderButtonRarityTag: an order without a rarity; its tag is hidden");
        gameObject()->SetActive(false);
        return;
    }
    // A valid rarity does not reactivate a hidden tag; the caller does that beforehand.
    if (tagTitle) tagTitle->SetText(rarity->Title());
    if (tagBody) tagBody->SetColor(rarity->TagBg());
}

} // namespace Zarel
