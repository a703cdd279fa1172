/*
 * Works out where a rope's pinned particle must go. The setters only clear the bound flag, and the
 * next successful Pin then takes a new offset in the target's space.
 */
#include "platform/physics/RopeAttachment.h"

#include "platform/physics/Rope.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Transform.h"

#include <glm/matrix.hpp>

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

bool RopeAttachment::Pin(const Rope& rope, const Matrix4& targetToWorld, int& particle,
                         Vector3& position) {
    particle = rope.GroupParticle(particleGroup);
    if (!target || particle < 0) return false;
    // Taken on the first successful call, so the particle holds its current place instead of
    // jumping to the target's origin.
    if (!bound) {
        localOffset =
            Vector3(glm::inverse(targetToWorld) * Vector4(rope.ParticlePosition(particle), 1));
        bound = true;
    }
    position = Vector3(targetToWorld * Vector4(localOffset, 1));
    return true;
}

} // namespace Engine
