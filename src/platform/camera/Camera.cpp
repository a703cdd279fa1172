/*
 * Finds the main camera and converts points between world, viewport and screen space. The screen
 * versions only scale by the size in Screen and hand over to the viewport ones. Going out, a point
 * passes through the view and projection matrices; coming back, it is rebuilt from the field of
 * view and aspect without them, so both paths must keep describing the same projection.
 */
#include "platform/camera/Camera.h"

#include "platform/camera/Screen.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Runtime.h"

#include <cmath>

namespace Engine {

ENGINE_REGISTER_COMPONENT(Camera)

Camera* Camera::Main() {
    // ForgetMain() clears only the flag, so the reference is tested as well before it is returned.
    if (mainKnown && mainCamera) return mainCamera.Get();
    Camera* best = nullptr;
    for (Camera* c : Runtime::Current().FindObjectsOfType<Camera>()) {
        if (!c->isMain) continue;
        // The strict comparison keeps the first camera found when depths are equal.
        if (!best || c->depth > best->depth) best = c;
    }
    mainCamera = best;
    // An empty result is not remembered, so while no camera is main each call searches again.
    mainKnown = best != nullptr;
    return best;
}

float Camera::Aspect() const {
    return Screen::Aspect();
}

Matrix4 Camera::ViewMatrix() const {
    // World to camera space, then flip z so the camera looks down -z as OpenGL expects.
    const Matrix4 flip = glm::scale(Matrix4(1.0f), Vector3(1, 1, -1));
    // Position and rotation with a scale of 1, so the object's own scale cannot stretch the view.
    const Matrix4 world = TRS(transform()->Position(), transform()->Rotation(), Vector3(1));
    return flip * glm::inverse(world);
}

Matrix4 Camera::ProjectionMatrix() const {
    return glm::perspective(fieldOfView * Deg2Rad, Aspect(), nearClip, farClip);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector4 clip = ProjectionMatrix() * ViewMatrix() * Vector4(world, 1.0f);
    const Vector3 local = glm::inverse(transform()->Rotation()) * (world - transform()->Position());
    // In the plane through the camera w is zero and the division has no answer, so the centre
    // stands in. Behind the camera w is negative and x and y come out mirrored; callers tell this
    // by a negative z.
    if (std::abs(clip.w) < 1e-9f) return {0.5f, 0.5f, local.z};
    return {clip.x / clip.w * 0.5f + 0.5f, clip.y / clip.w * 0.5f + 0.5f, local.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector3 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(Screen::Width()), v.y * static_cast<float>(Screen::Height()),
            v.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const float tanHalf = std::tan(fieldOfView * Deg2Rad * 0.5f);
    // With a field of view of 60, tanHalf is about 0.577, so viewport y 1 at depth 10 gives a
    // local y of about 5.77, and y 0.5 gives 0.
    const Vector3 local{(viewport.x * 2 - 1) * tanHalf * Aspect() * viewport.z,
                        (viewport.y * 2 - 1) * tanHalf * viewport.z, viewport.z};
    return transform()->Position() + transform()->Rotation() * local;
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint({screen.x / static_cast<float>(Screen::Width()),
                                 screen.y / static_cast<float>(Screen::Height()), screen.z});
}

Ray Camera::ViewportPointToRay(const Vector2& viewport) const {
    const Vector3 origin = ViewportToWorldPoint({viewport.x, viewport.y, nearClip});
    // A second point one unit deeper gives the direction. The ray starts on the near plane, not at
    // the camera's position.
    const Vector3 far = ViewportToWorldPoint({viewport.x, viewport.y, 1.0f + nearClip});
    return {origin, glm::normalize(far - origin)};
}

Ray Camera::ScreenPointToRay(const Vector2& screen) const {
    return ViewportPointToRay({screen.x / static_cast<float>(Screen::Width()),
                               screen.y / static_cast<float>(Screen::Height())});
}

} // namespace Engine
