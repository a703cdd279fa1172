/*
 * Turns a transform to a shared rotation combined with a fixed offset. Awake prepares the offset
 * before it subscribes Apply in the event mode; in the other modes LateUpdate or FixedUpdate polls
 * the value.
 */
#include "presentation/RotationUpdater.h"

#include "platform/reflect/Reflect.h"
#include "platform/scene/Transform.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(RotationUpdater)

Engine::Delegate<Engine::Quaternion> RotationUpdater::Handler() {
    return Engine::Delegate<Engine::Quaternion>::Bind(this, &RotationUpdater::Apply);
}

void RotationUpdater::Awake() {
    // Converted once, so a later change to `offset` does not reach the turn.
    rotationOffset = Engine::QuatFromEuler(offset);
    if (update == UpdateType::EventUpdate && quaternionValue)
        quaternionValue->AddListener(Handler());
}

void RotationUpdater::OnDestroy() {
    if (update == UpdateType::EventUpdate && quaternionValue)
        quaternionValue->RemoveListener(Handler());
}

void RotationUpdater::Apply(Engine::Quaternion value) {
    // With the offset on the right, it turns about the shared rotation's own axes, not the
    // world's.
    transform()->SetRotation(value * rotationOffset);
}

void RotationUpdater::LateUpdate() {
    if (update == UpdateType::LateFrame && quaternionValue) Apply(quaternionValue->Value());
}

void RotationUpdater::FixedUpdate() {
    if (update == UpdateType::PhysicsStep && quaternionValue) Apply(quaternionValue->Value());
}

} // namespace Zarel
