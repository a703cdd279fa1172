/*
 * Registers the image component and keeps fill amounts set from code within 0 to 1.
 */
#include "platform/ui/UiImage.h"

#include "platform/reflect/Reflect.h"

#include <algorithm>

namespace Engine {

ENGINE_REGISTER_COMPONENT(UiImage)

void UiImage::SetFillAmount(float amount) {
    fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

} // namespace Engine
