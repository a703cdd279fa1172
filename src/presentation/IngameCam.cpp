/*
 * Moves a virtual camera's follow offset in for a tear and back out again. Awake records the
 * authored offset, both zooms take their end from it, and StartZoom keeps a single tween running.
 */
#include "presentation/IngameCam.h"

#include "platform/event/BoundEvent.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

namespace Zarel {

ENGINE_REGISTER_COMPONENT(IngameCam)
ENGINE_METHOD(IngameCam, DoRipZoomIn)
ENGINE_METHOD(IngameCam, DoRipZoomOut)

void IngameCam::Awake() {
    virtualCamera = GetComponent<Engine::VirtualCamera>();
    if (!virtualCamera) {
        Engine::Log::Error("IngameCam on " + gameObject()->Name() +
                           " has no virtual camera beside it");
        return;
    }
    // Read once, before any zoom has changed it; this is what every zoom out returns to.
    followerOffsetStd = virtualCamera->FollowOffset();
}

void IngameCam::DoRipZoomIn(float) {
    // The duration passed in is not used: zooming in takes 0.05 seconds. The end comes from the
    // authored offset, so an offset of 10 goes to 9.75 and repeated zooms in do not add up.
    StartZoom(followerOffsetStd * 0.975f, 0.05f, Engine::Ease::Default);
}

void IngameCam::DoRipZoomOut(float duration) {
    StartZoom(followerOffsetStd, duration, Engine::Ease::Linear);
}

void IngameCam::StartZoom(const Engine::Vector3& to, float duration, Engine::Ease ease) {
    if (!virtualCamera) return;
    zoomTween.Kill();
    // The callbacks hold this reference instead of the component, and check it on each call
    // because the camera may be destroyed while the tween is running.
    Engine::Ref<Engine::VirtualCamera> camera = virtualCamera;
    const auto offset = [camera] { return camera ? camera->FollowOffset() : Engine::Vector3(0); };
    const auto setOffset = [camera](Engine::Vector3 value) {
        if (camera) camera->SetFollowOffset(value);
    };
    // The end is set exactly, so that zooming out restores the authored offset to the bit.
    zoomTween = Engine::Tweens::To<Engine::Vector3>(offset, setOffset, to, duration)
                    .SetEase(ease)
                    .OnComplete([setOffset, to] { setOffset(to); })
                    .SetLink(camera->Life());
}

} // namespace Zarel
