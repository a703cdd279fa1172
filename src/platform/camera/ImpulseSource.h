#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace Engine {

// A kind of shake, known by its object's name: how strong, how long, how fast.
// Each impulse it generates shakes the camera along the given velocity (its length
// scales the shake) and dies away over the duration.
class ImpulseSource final : public Component {
    ENGINE_TYPE(ImpulseSource)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("strength", strength);
        v("duration", duration);
        v("frequency", frequency);
        v("impactRadius", impactRadius);
        v("dissipationDistance", dissipationDistance);
    }

    float Strength() const { return strength; }
    void SetStrength(float value) { strength = value; }
    float Duration() const { return duration; }
    void SetDuration(float seconds) { duration = seconds; }
    float Frequency() const { return frequency; }
    void SetFrequency(float hertz) { frequency = hertz; }

    void GenerateImpulseAt(const Vector3& position, const Vector3& velocity);
    // At this object's position.
    void GenerateImpulse(const Vector3& velocity = Vector3(0, -1, 0));

private:
    float strength = 0.1f;
    float duration = 0.3f;
    float frequency = 12;
    float impactRadius = 100;
    float dissipationDistance = 1000;
};

} // namespace Engine
