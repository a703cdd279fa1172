/*
 * Each frame it takes the live camera's state, blends it with the pose held when that camera took
 * over, and writes the result to the transform and the Camera beside it. The shake is added only
 * while writing, so the stored output, and any blend starting from it, stays free of it.
 */
#include "platform/camera/CameraBrain.h"

#include "platform/camera/Camera.h"
#include "platform/camera/CameraRig.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"

#include <algorithm>

namespace Engine {

ENGINE_REGISTER_COMPONENT(CameraBrain)

namespace {
// Zero slope at both ends, as a blend curve should have.
float EaseInOut(float t) {
    return t * t * (3 - 2 * t);
}
} // namespace

void CameraBrain::OnEnable() {
    rig = &CameraRig::Current();
    rig->AddBrain(this);
}

void CameraBrain::OnDisable() {
    if (rig) rig->RemoveBrain(this);
    rig = nullptr;
}

void CameraBrain::SwitchTo(VirtualCamera* live) {
    // Without an earlier output there is nothing to blend from, and a blend time of zero would
    // become a divisor in UpdateOutput(); both cases cut instead.
    blending = live && hasOutput && defaultBlend > 0;
    from = output;
    blendElapsed = 0;
    active = live;
}

void CameraBrain::UpdateOutput(float dt) {
    VirtualCamera* live = rig ? rig->LiveCamera() : nullptr;
    if (live != active.Get()) SwitchTo(live);
    if (!live) return; // nothing to show: the camera stays as it is
    if (blending) {
        blendElapsed += dt;
        const float t = std::min(1.0f, blendElapsed / defaultBlend);
        // The live state is read afresh every frame, so the blend lands on a camera that is itself
        // moving. A quarter of the way in time is about 0.16 of the way in pose.
        output = CameraState::Lerp(from, live->State(), EaseInOut(t));
        blending = t < 1;
    } else {
        output = live->State();
    }
    hasOutput = true;
    Apply(output);
}

void CameraBrain::Apply(const CameraState& view) {
    const Vector3 shake = rig->ImpulseOffset(view.position);
    transform()->SetPositionAndRotation(view.position + shake, view.rotation);
    if (Camera* camera = GetComponent<Camera>()) camera->SetFieldOfView(view.fieldOfView);
}

} // namespace Engine
