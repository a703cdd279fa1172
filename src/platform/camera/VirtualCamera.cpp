/*
 * Works out where a virtual camera should be from its targets and moves its state there, with
 * damping or in one jump. Enabling registers it with the rig, which calls UpdateState() each frame
 * before the brains read State().
 */
#include "platform/camera/VirtualCamera.h"

#include "platform/camera/CameraRig.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Transform.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

ENGINE_REGISTER_COMPONENT(VirtualCamera)

CameraState CameraState::Lerp(const CameraState& a, const CameraState& b, float t) {
    return {glm::mix(a.position, b.position, t), glm::slerp(a.rotation, b.rotation, t),
            a.fieldOfView + (b.fieldOfView - a.fieldOfView) * t};
}

void VirtualCamera::OnEnable() {
    rig = &CameraRig::Current();
    activation = rig->AddCamera(this);
}

void VirtualCamera::OnDisable() {
    if (rig) rig->RemoveCamera(this);
    rig = nullptr;
}

CameraState VirtualCamera::TargetState() const {
    CameraState target;
    const Transform* self = transform();
    const Vector3 offset =
        follow && followInTargetSpace ? follow->Rotation() * followOffset : followOffset;
    target.position = follow ? follow->Position() + offset : self->Position();
    // Aimed from the position just computed, so that must be set first.
    target.rotation =
        lookAt ? LookRotation(lookAt->Position() - target.position) : self->Rotation();
    target.fieldOfView = fieldOfView;
    return target;
}

void VirtualCamera::UpdateState(float dt) {
    const CameraState target = TargetState();
    if (previousStateIsValid && followDamping > 0 && dt > 0) {
        // ln(100): after `followDamping` seconds 1% of the way is left.
        const float k = 1 - std::exp(-dt * 4.6051702f / followDamping);
        // With a damping of 1 second and a frame of 1/60, k is about 0.074. The exponential makes
        // two short steps cover as much as one long one towards a still target.
        state.position += (target.position - state.position) * k;
        // Aimed from the damped position, so the look-at target stays centred while the camera
        // lags. Only the position is damped.
        state.rotation =
            lookAt ? LookRotation(lookAt->Position() - state.position) : target.rotation;
        state.fieldOfView = target.fieldOfView;
    } else {
        state = target;
    }
    previousStateIsValid = true;
    // Without a follow target the next TargetState() reads this position back, so the camera rests
    // where it is until something moves its transform.
    transform()->SetPositionAndRotation(state.position, state.rotation);
}

} // namespace Engine
