/*
 * Gathers the star children, sorts them by horizontal position and spreads a rating over them.
 * Each star gets what is left of the rating after the stars before it and turns that into halves
 * itself.
 */
#include "ui/OrderButtonStars.h"

#include "platform/reflect/Reflect.h"
#include "platform/ui/UiRect.h"

#include <algorithm>

namespace Zarel {
ENGINE_REGISTER_COMPONENT(OrderButtonStars)

namespace {
// Stars stand on the canvas by their rects.
float X(const OrderButtonStar& star) {
    const auto* rect = star.GetComponent<Engine::UiRect>();
    return rect ? rect->AnchoredPosition().x : 0.0f;
}
} // namespace

void OrderButtonStars::Awake() {
    orderdStars = GetComponentsInChildren<OrderButtonStar>(true);
    const bool leftToRight = readDirection == OrderButtonStar::Direction::LeftToRight;
    // Stars at the same x keep the order they were found in.
    std::stable_sort(orderdStars.begin(), orderdStars.end(),
                     [leftToRight](const OrderButtonStar* a, const OrderButtonStar* b) {
                         const float ax = X(*a);
                         const float bx = X(*b);
                         return leftToRight ? ax < bx : ax > bx;
                     });
}

void OrderButtonStars::Set(float stars) {
    // A rating can be set before Awake has filled the list.
    if (orderdStars.empty()) Awake();
    for (OrderButtonStar* star : orderdStars) {
        star->Set(stars, readDirection);
        // A rating of 2.5 reaches three stars as 2.5, 1.5 and 0.5: two full, one half.
        stars -= 1;
    }
}

} // namespace Zarel
