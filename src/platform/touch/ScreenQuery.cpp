/*
 * Casts a ray from a screen point into the physics scene for the nearest collider; QueryCollider
 * hands the stored settings to the static Raycast.
 */
#include "platform/touch/ScreenQuery.h"

#include "platform/camera/Camera.h"
#include "platform/physics/Physics.h"

namespace Engine {

Collider* ScreenQuery::QueryCollider(const Vector2& screen) const {
    return Raycast(screen, layers, camera.Get(), distance);
}

Collider* ScreenQuery::Raycast(const Vector2& screen, LayerMask mask, const Camera* camera,
                               float maxDistance, RaycastHit* hit) {
    const Camera* view = camera ? camera : Camera::Main();
    if (!view) return nullptr;
    RaycastHit nearest;
    if (!Physics::Raycast(view->ScreenPointToRay(screen), nearest, maxDistance, mask))
        return nullptr;
    // On a miss the caller's struct is left untouched, so check the returned pointer first.
    if (hit) *hit = nearest;
    return nearest.collider;
}

} // namespace Engine
