#include "platform/camera/UiCamera.h"

#include "platform/camera/Camera.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Runtime.h"

namespace Engine {

ENGINE_REGISTER_COMPONENT(UiCamera)

UiCamera* UiCamera::Current() {
    const std::vector<UiCamera*> all = Runtime::Current().FindObjectsOfType<UiCamera>();
    return all.empty() ? nullptr : all.front();
}

Camera* UiCamera::GetCamera() const {
    return GetComponent<Camera>();
}

Vector3 UiCamera::ScreenToCanvasPoint(const Vector2& screen) const {
    const Camera* camera = GetCamera();
    // A screen point at depth d lies on the plane d in front of the camera.
    return camera ? camera->ScreenToWorldPoint(Vector3(screen, planeDistance))
                  : transform()->Position();
}

} // namespace Engine
