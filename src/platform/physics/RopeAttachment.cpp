#include "platform/physics/RopeAttachment.h"

#include "platform/physics/Rope.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Transform.h"

namespace Engine {

ENGINE_REGISTER_COMPONENT(RopeAttachment)

void RopeAttachment::SetTarget(Transform* value) {
    target = value;
    bound = false;
}

void RopeAttachment::SetParticleGroup(int group) {
    particleGroup = group;
    bound = false;
}

bool RopeAttachment::Pin(const Rope& rope, int& particle, Vector3& position) {
    const Transform* t = target.Get();
    particle = rope.GroupParticle(particleGroup);
    if (!t || particle < 0) return false;
    if (!bound) {
        localOffset = t->InverseTransformPoint(rope.ParticlePosition(particle));
        bound = true;
    }
    position = t->TransformPoint(localOffset);
    return true;
}

} // namespace Engine
