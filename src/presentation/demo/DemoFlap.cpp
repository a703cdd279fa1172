#include "presentation/demo/DemoFlap.h"

#include <algorithm>

#include "platform/reflect/Reflect.h"
#include "platform/scene/Runtime.h"

namespace Zarel::Demo {

ENGINE_REGISTER_COMPONENT(DemoFlap)

void DemoFlap::Awake() {
    // The authored pose is the closed one; the hinge's zero pose is derived from it.
    zeroPose = transform()->LocalRotation() * Engine::AngleAxis(-closedAngle, Engine::Right);
    angle = closedAngle;
}

void DemoFlap::Fold(float delay) {
    if (folding || folded) return;
    folding = true;
    elapsed = -std::max(delay, 0.0f);
}

void DemoFlap::Update() {
    if (!folding) return;
    elapsed += Engine::Runtime::Current().GetTime().DeltaTime();
    const float t = std::clamp(elapsed / std::max(foldDuration, 1e-3f), 0.0f, 1.0f);
    const float eased = 1 - (1 - t) * (1 - t) * (1 - t); // out-cubic: quick start, soft landing
    SetAngle(closedAngle + (openAngle - closedAngle) * eased);
    if (t >= 1) {
        folding = false;
        folded = true;
    }
}

void DemoFlap::SetAngle(float degrees) {
    angle = degrees;
    transform()->SetLocalRotation(zeroPose * Engine::AngleAxis(degrees, Engine::Right));
}

} // namespace Zarel::Demo
