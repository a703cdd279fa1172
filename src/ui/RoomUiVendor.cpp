/*
 * Fills one vendor line: the sticker takes the vendor's colour, and either the missing count or
 * the check mark is shown, never both.
 */
#include "ui/RoomUiVendor.h"

#include "data/ItemGroupDefinition.h"
#include "platform/graphics/Material.h"
#include "platform/reflect/Reflect.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

#include <string>

namespace Zarel {
ENGINE_REGISTER_COMPONENT(RoomUiVendor)

void RoomUiVendor::Set(const Room::RoomUiVendorData& data) {
    const ItemGroupDefinition* vendor = data.vendor.Get();
    if (sticker && vendor && vendor->GetStickerMaterial())
        sticker->SetColor(vendor->GetStickerMaterial()->Color());
    // With 3 missing the text "3" shows and the check mark hides; with 0 it is the other way
    // round.
    const bool missing = data.missingItemCount > 0;
    if (itemsMissing) {
        itemsMissing->SetText(std::to_string(data.missingItemCount));
        itemsMissing->gameObject()->SetActive(missing);
    }
    if (checkmark) checkmark->SetActive(!missing);
}

} // namespace Zarel
