/*
 * Switches the two half images of a star on or off from a fill value, with the reading direction
 * deciding which half comes first.
 */
#include "ui/OrderButtonStar.h"

#include "platform/reflect/Reflect.h"
#include "platform/ui/UiImage.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(OrderButtonStar)

void OrderButtonStar::Set(float value, Direction direction) {
    Engine::UiImage* leading = direction == Direction::LeftToRight ? left.Get() : right.Get();
    Engine::UiImage* trailing = direction == Direction::LeftToRight ? right.Get() : left.Get();
    // At 0.5 only this half shows; below that, negative values included, both are hidden.
    if (leading) leading->gameObject()->SetActive(value >= 0.5f);
    if (trailing) trailing->gameObject()->SetActive(value >= 1.0f);
}

} // namespace Zarel
