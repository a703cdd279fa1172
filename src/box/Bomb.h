#pragma once

#include "platform/math/Math.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"

namespace Zarel {

// The bomb model of a challenge box: it pulses while its fuse burns, faster with a
// higher animation speed.
class Bomb : public Engine::Component {
    ENGINE_TYPE(Bomb)
public:
    static constexpr float PulsesPerSecond = 1.5f;
    static constexpr float PulseReach = 0.06f;

    template <class V> void Reflect(V& v) { Component::Reflect(v); }

    void SetAnimationSpeed(float speed);
    float AnimationSpeed() const { return animationSpeed; }

protected:
    void Update() override;

private:
    float animationSpeed = 0;
    float clock = 0;
    Engine::Vector3 restScale{1, 1, 1};
};

} // namespace Zarel
