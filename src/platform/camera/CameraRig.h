#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Runtime.h"

#include <cstdint>
#include <vector>

namespace Engine {

class CameraBrain;
class VirtualCamera;

// One shake: a decaying oscillation along its velocity, the same every time.
struct Impulse {
    Vector3 position{0, 0, 0};
    Vector3 velocity{0, -1, 0};
    float strength = 1;
    float duration = 0.3f;
    float frequency = 12;
    float impactRadius = 100;         // full strength this close to the listener
    float dissipationDistance = 1000; // fading to nothing over this much farther
    double startTime = 0;

    // The camera offset at game time `now` for a listener at `listener`.
    Vector3 OffsetAt(double now, const Vector3& listener) const;
    bool Finished(double now) const { return now - startTime >= duration; }
};

// The camera rig of one runtime: the enabled virtual cameras, the brains that show
// them, and the running impulses. Late in every frame, after the game moved its
// targets, it updates every virtual camera, then every brain.
class CameraRig final : public EngineSystem {
public:
    explicit CameraRig(Runtime& runtime);

    static CameraRig& Current();

    // Answers the camera's activation serial: later enables win priority ties.
    std::uint64_t AddCamera(VirtualCamera* camera);
    void RemoveCamera(VirtualCamera* camera);
    void AddBrain(CameraBrain* brain);
    void RemoveBrain(CameraBrain* brain);

    const std::vector<VirtualCamera*>& Cameras() const { return cameras; }
    VirtualCamera* LiveCamera() const;

    void AddImpulse(Impulse impulse);
    // The sum of every running impulse for a listener at `listener`.
    Vector3 ImpulseOffset(const Vector3& listener) const;
    std::size_t ActiveImpulseCount() const { return impulses.size(); }

    void LateUpdate() override;

private:
    Runtime* runtime;
    std::vector<VirtualCamera*> cameras;
    std::vector<CameraBrain*> brains;
    std::vector<Impulse> impulses;
    std::uint64_t nextActivation = 1;
};

} // namespace Engine
