#pragma once

#include "platform/math/Math.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"

namespace Zarel {

// Pulls flying coins towards the centre of its own element. The pull grows with a
// coin's age, so that a coin flung away first flies out, then turns and is drawn in.
class CoinForceField : public Engine::Component {
    ENGINE_TYPE(CoinForceField)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("strength", strength);
        v("growthPerSecond", growthPerSecond);
    }

    // The acceleration in screen pixels per second squared on a coin at `screenPoint`
    // that has flown for `age` seconds; `pixelsPerUnit` is the canvas's scale.
    Engine::Vector2 Acceleration(const Engine::Vector2& screenPoint, float age,
                                 float pixelsPerUnit) const;
    Engine::Vector2 ScreenCentre() const;

private:
    float strength = 2400;     // canvas units per second squared
    float growthPerSecond = 4; // the pull after one second is five times the first
};

} // namespace Zarel
