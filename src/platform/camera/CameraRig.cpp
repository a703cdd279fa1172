/*
 * Keeps the lists of enabled virtual cameras and brains, picks the live camera, and adds up the
 * running impulses. LateUpdate() drops finished impulses, then moves the cameras, then the brains,
 * which call back into LiveCamera() and ImpulseOffset(). The lists hold plain pointers, so cameras
 * and brains must remove themselves before they go away.
 */
#include "platform/camera/CameraRig.h"

#include "platform/camera/CameraBrain.h"
#include "platform/camera/VirtualCamera.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

namespace Engine {

Vector3 Impulse::OffsetAt(double now, const Vector3& listener) const {
    const double t = now - startTime;
    // The duration test also keeps the division for the fade below away from zero.
    if (t < 0 || t >= duration || duration <= 0) return Vector3(0);
    const float beyond = glm::length(listener - position) - impactRadius;
    // With the default radii a listener 600 away is 500 beyond the full-strength radius, so half
    // the strength reaches it. The lower bound on the divisor allows a dissipation distance of
    // zero.
    const float reach =
        beyond <= 0 ? 1.0f : std::max(0.0f, 1 - beyond / std::max(dissipationDistance, 1e-6f));
    const float fade = 1 - static_cast<float>(t) / duration;
    const float wave = std::sin(2 * std::numbers::pi_v<float> * frequency * static_cast<float>(t));
    // With the default values, 0.1 seconds in, the squared fade is about 0.44 and the wave about
    // 0.95, so the camera is pushed about 0.42 along the velocity.
    return velocity * (strength * reach * fade * fade * wave);
}

CameraRig::CameraRig(Runtime& owner) : runtime(&owner) {}

CameraRig& CameraRig::Current() {
    return Runtime::Current().GetSystem<CameraRig>();
}

std::uint64_t CameraRig::AddCamera(VirtualCamera* camera) {
    cameras.push_back(camera);
    // Serials are not reused, so a camera that is enabled again gets a higher one and wins ties
    // anew.
    return nextActivation++;
}

void CameraRig::RemoveCamera(VirtualCamera* camera) {
    std::erase(cameras, camera);
}

void CameraRig::AddBrain(CameraBrain* brain) {
    brains.push_back(brain);
}

void CameraRig::RemoveBrain(CameraBrain* brain) {
    std::erase(brains, brain);
}

VirtualCamera* CameraRig::LiveCamera() const {
    VirtualCamera* live = nullptr;
    for (VirtualCamera* c : cameras)
        if (!live || c->Priority() > live->Priority() ||
            (c->Priority() == live->Priority() && c->ActivationSerial() > live->ActivationSerial()))
            live = c;
    return live;
}

void CameraRig::AddImpulse(Impulse impulse) {
    // The start is stamped here in game time, replacing whatever the caller had set.
    impulse.startTime = runtime->GetTime().Now();
    impulses.push_back(impulse);
}

Vector3 CameraRig::ImpulseOffset(const Vector3& listener) const {
    const double now = runtime->GetTime().Now();
    Vector3 sum(0);
    for (const Impulse& i : impulses)
        sum += i.OffsetAt(now, listener);
    return sum;
}

void CameraRig::LateUpdate() {
    const double now = runtime->GetTime().Now();
    std::erase_if(impulses, [&](const Impulse& i) { return i.Finished(now); });
    const float dt = runtime->GetTime().DeltaTime();
    // Copies: camera and brain code may enable or disable others.
    for (VirtualCamera* c : std::vector<VirtualCamera*>(cameras))
        c->UpdateState(dt);
    for (CameraBrain* b : std::vector<CameraBrain*>(brains))
        b->UpdateOutput(dt);
}

} // namespace Engine
