/*
 * Reports how a held finger moved since the last frame, on screen and in the world, once the base
 * class has let it through.
 */
#include "platform/touch/FingerUpdate.h"

#include "platform/camera/Camera.h"
#include "platform/reflect/Reflect.h"
#include "platform/touch/TouchSystem.h"

namespace Engine {

ENGINE_REGISTER_COMPONENT(FingerUpdate)

Event<Finger*>& FingerUpdate::Source(TouchSystem& system) {
    return system.onFingerUpdate;
}

void FingerUpdate::HandleFinger(Finger* finger) {
    const Vector2 delta = finger->ScreenDelta();
    // The comparison is exact, so even a fraction of a pixel counts as movement.
    if (ignoreIfStatic && delta == Vector2(0)) return;
    onFinger.Invoke(finger);
    onDelta.Invoke(delta);
    if (const Camera* camera = Camera::Main())
        onWorldDelta.Invoke(finger->GetWorldPosition(distance, camera) -
                            finger->GetLastWorldPosition(distance, camera));
}

} // namespace Engine
