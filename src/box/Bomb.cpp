/*
 * Pulses the object's scale around its rest size while the animation speed is above zero.
 */
#include "box/Bomb.h"

#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"

#include <cmath>

namespace Zarel {
ENGINE_REGISTER_COMPONENT(Bomb)

void Bomb::SetAnimationSpeed(float speed) {
    // The rest scale is read only when starting from a stop; read mid-pulse, it would drift.
    if (animationSpeed <= 0) restScale = transform()->LocalScale();
    animationSpeed = speed;
}

void Bomb::Update() {
    if (animationSpeed <= 0) return;
    clock += Engine::Runtime::Current().GetTime().DeltaTime() * animationSpeed;
    const float pulse = 1 + PulseReach * std::sin(clock * PulsesPerSecond * 2 * 3.14159265f);
    transform()->SetLocalScale(restScale * pulse);
}

} // namespace Zarel
