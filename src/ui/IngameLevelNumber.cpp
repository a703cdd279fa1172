/*
 * Writes a level number into its text element, or does nothing when none is set.
 */
#include "ui/IngameLevelNumber.h"

#include "platform/reflect/Reflect.h"
#include "platform/ui/UiText.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(IngameLevelNumber)

void IngameLevelNumber::SetLevel(int level) {
    if (lvlText) lvlText->SetText(Text(level));
}

} // namespace Zarel
