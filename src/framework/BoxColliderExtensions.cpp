/*
 * Places a box collider in the world as an oriented Box.
 */
#include "framework/BoxColliderExtensions.h"

#include "platform/physics/BoxCollider.h"
#include "platform/scene/Transform.h"

namespace Zarel::Base::BoxColliderExtensions {

Box GetWorldBox(const Engine::BoxCollider& collider) {
    const Engine::Transform& t = *collider.transform();
    // Box takes half extents here: a size of 2 under a scale of 3 gives 3.
    return Box(t.TransformPoint(collider.Center()), collider.Size() * t.LossyScale() * 0.5f,
               t.Rotation());
}

} // namespace Zarel::Base::BoxColliderExtensions
