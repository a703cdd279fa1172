/*
 * Turns the component's settings into an Impulse and hands it to the current runtime's camera rig,
 * which stamps its start time and plays it.
 */
#include "platform/camera/ImpulseSource.h"

#include "platform/camera/CameraRig.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Transform.h"

namespace Engine {

ENGINE_REGISTER_COMPONENT(ImpulseSource)

void ImpulseSource::GenerateImpulseAt(const Vector3& position, const Vector3& velocity) {
    // The settings are copied, so changing them later affects only later impulses, not running
    // ones.
    Impulse impulse;
    impulse.position = position;
    impulse.velocity = velocity;
    impulse.strength = strength;
    impulse.duration = duration;
    impulse.frequency = frequency;
    impulse.impactRadius = impactRadius;
    impulse.dissipationDistance = dissipationDistance;
    CameraRig::Current().AddImpulse(impulse);
}

void ImpulseSource::GenerateImpulse(const Vector3& velocity) {
    GenerateImpulseAt(transform()->Position(), velocity);
}

} // namespace Engine
