/*
 * Turns a finger's pixel positions into rays and world points. Each call uses the given camera or
 * else the main one; with neither, an error is logged and the answer is a default ray or the zero
 * point.
 */
#include "platform/touch/Finger.h"

#include "platform/camera/Camera.h"
#include "platform/log/Log.h"

namespace Engine {
namespace {

const Camera* Resolve(const Camera* camera) {
    if (camera) return camera;
    const Camera* main = Camera::Main();
    if (!main) Log::Error("a finger needs a camera for its ray, and there is no main camera");
    return main;
}

Vector3 WorldPoint(const Vector2& screen, float distance, const Camera* camera) {
    const Camera* c = Resolve(camera);
    return c ? c->ScreenToWorldPoint(Vector3(screen, distance)) : Vector3(0);
}

} // namespace

Ray Finger::GetRay(const Camera* camera) const {
    const Camera* c = Resolve(camera);
    return c ? c->ScreenPointToRay(screenPosition) : Ray{};
}

Vector3 Finger::GetWorldPosition(float distance, const Camera* camera) const {
    return WorldPoint(screenPosition, distance, camera);
}

// Uses the camera as it is now, so the difference from GetWorldPosition shows the finger's
// movement, not the camera's.
Vector3 Finger::GetLastWorldPosition(float distance, const Camera* camera) const {
    return WorldPoint(lastScreenPosition, distance, camera);
}

} // namespace Engine
