/*
 * Gives flying coins a pull whose size depends on their age, not on their distance.
 */
#include "ui/CoinForceField.h"

#include "platform/reflect/Reflect.h"
#include "platform/ui/UiRect.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(CoinForceField)

Engine::Vector2 CoinForceField::ScreenCentre() const {
    const auto* rect = GetComponent<Engine::UiRect>();
    return rect ? rect->ScreenRect().Center() : Engine::Vector2(0);
}

Engine::Vector2 CoinForceField::Acceleration(const Engine::Vector2& screenPoint, float age,
                                             float pixelsPerUnit) const {
    if (!IsActiveAndEnabled()) return Engine::Vector2(0);
    const Engine::Vector2 toCentre = ScreenCentre() - screenPoint;
    const float distance = glm::length(toCentre);
    // At the centre there is no direction to pull in, and dividing by a zero length would give no
    // usable vector.
    if (distance < 1e-3f) return Engine::Vector2(0);
    // At age 0.5 and scale 2 the pull is 2400 * 2 * (1 + 4 * 0.5) = 14400 pixels per second
    // squared.
    return toCentre / distance * (strength * pixelsPerUnit * (1 + growthPerSecond * age));
}

} // namespace Zarel
