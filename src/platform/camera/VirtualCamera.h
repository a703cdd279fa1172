#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <cstdint>

namespace Engine {

class CameraRig;

// Where a camera is and what it sees; what virtual cameras produce and brains blend.
struct CameraState {
    Vector3 position{0, 0, 0};
    Quaternion rotation{1, 0, 0, 0};
    float fieldOfView = 60;

    static CameraState Lerp(const CameraState& a, const CameraState& b, float t);
};

// A view the camera rig can show. It sits at its follow target plus the follow
// offset (in world axes, or in the target's own axes with `followInTargetSpace`, so
// that turning the target swings the view around it), or where its own transform is without a
// target; it looks at its look-at target, or along its transform without one. Its state moves
// towards that placement with the follow damping (seconds to cover 99% of the
// way), and jumps there when the previous state is marked invalid. Of the enabled
// virtual cameras the one with the highest priority is live; among equals, the one
// enabled last.
class VirtualCamera final : public Component {
    ENGINE_TYPE(VirtualCamera)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("priority", priority);
        v("follow", follow);
        v("followOffset", followOffset);
        v("followInTargetSpace", followInTargetSpace);
        v("followDamping", followDamping);
        v("lookAt", lookAt);
        v("fieldOfView", fieldOfView);
    }

    int Priority() const { return priority; }
    void SetPriority(int value) { priority = value; }
    Transform* Follow() const { return follow.Get(); }
    void SetFollow(Transform* target) { follow = target; }
    // The "transposer": the follow offset the game reads and tweens.
    Vector3 FollowOffset() const { return followOffset; }
    void SetFollowOffset(const Vector3& offset) { followOffset = offset; }
    bool FollowInTargetSpace() const { return followInTargetSpace; }
    void SetFollowInTargetSpace(bool value) { followInTargetSpace = value; }
    float FollowDamping() const { return followDamping; }
    void SetFollowDamping(float seconds) { followDamping = seconds; }
    Transform* LookAt() const { return lookAt.Get(); }
    void SetLookAt(Transform* target) { lookAt = target; }
    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees) { fieldOfView = degrees; }

    bool PreviousStateIsValid() const { return previousStateIsValid; }
    void SetPreviousStateIsValid(bool valid) { previousStateIsValid = valid; }

    const CameraState& State() const { return state; }
    std::uint64_t ActivationSerial() const { return activation; }
    // Moves the state `dt` seconds towards the target placement (the rig calls it).
    void UpdateState(float dt);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    CameraState TargetState() const;

    int priority = 10;
    Ref<Transform> follow;
    Vector3 followOffset{0, 0, -10};
    bool followInTargetSpace = false;
    float followDamping = 1;
    Ref<Transform> lookAt;
    float fieldOfView = 60;
    bool previousStateIsValid = false;
    CameraState state;
    std::uint64_t activation = 0;
    CameraRig* rig = nullptr;
};

} // namespace Engine
