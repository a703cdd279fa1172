#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Engine {

class Rope;

// Pins one particle group of the rope on the same object to a transform: while
// enabled, the particle keeps the place it had relative to the target when the pin
// took hold. Disabled, the particle flies free with the speed it had.
class RopeAttachment final : public Component {
    ENGINE_TYPE(RopeAttachment)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("target", target);
        v("particleGroup", particleGroup);
    }

    Transform* Target() const { return target.Get(); }
    void SetTarget(Transform* value);
    int ParticleGroup() const { return particleGroup; }
    void SetParticleGroup(int group);

protected:
    void OnDisable() override { bound = false; }

private:
    friend class Rope;
    // The pinned particle and where it goes this step, given the target's world matrix;
    // false when nothing is pinned.
    bool Pin(const Rope& rope, const Matrix4& targetToWorld, int& particle, Vector3& position);

    Ref<Transform> target;
    int particleGroup = 0;
    bool bound = false;
    Vector3 localOffset{0, 0, 0};
};

} // namespace Engine
