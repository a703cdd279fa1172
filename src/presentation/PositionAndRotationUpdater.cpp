/*
 * Moves a transform to a shared pose at the moment chosen by `update`. In the event mode Awake
 * subscribes Apply to the value; in the other two, LateUpdate or FixedUpdate polls it, each
 * checking for its own mode so that the pose is written by one path. Without a value assigned the
 * transform is left alone.
 */
#include "presentation/PositionAndRotationUpdater.h"

#include "platform/reflect/Reflect.h"
#include "platform/scene/Transform.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(PositionAndRotationUpdater)

Engine::Delegate<Base::PositionAndRotation> PositionAndRotationUpdater::Handler() {
    return Engine::Delegate<Base::PositionAndRotation>::Bind(this,
                                                             &PositionAndRotationUpdater::Apply);
}

void PositionAndRotationUpdater::Awake() {
    if (update == UpdateType::EventUpdate && positionAndRotation)
        positionAndRotation->AddListener(Handler());
}

void PositionAndRotationUpdater::OnDestroy() {
    // Mirrors the condition in Awake, and Handler binds the same object and method again so that
    // the removal names the listener that was added.
    if (update == UpdateType::EventUpdate && positionAndRotation)
        positionAndRotation->RemoveListener(Handler());
}

void PositionAndRotationUpdater::Apply(Base::PositionAndRotation pose) {
    transform()->SetPositionAndRotation(pose.position, pose.rotation);
}

void PositionAndRotationUpdater::LateUpdate() {
    if (update == UpdateType::LateFrame && positionAndRotation) Apply(positionAndRotation->Value());
}

void PositionAndRotationUpdater::FixedUpdate() {
    if (update == UpdateType::PhysicsStep && positionAndRotation)
        Apply(positionAndRotation->Value());
}

} // namespace Zarel
