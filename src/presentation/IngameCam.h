#pragma once

#include "platform/camera/VirtualCamera.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenHandle.h"

namespace Zarel {

// The rip camera's zoom while a rip strip is torn: a little closer for the tear,
// back to the authored offset afterwards. Sits on the virtual camera's object.
class IngameCam final : public Engine::Component {
    ENGINE_TYPE(IngameCam)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("wantedAngle", wantedAngle);
        v("angleVelocity", angleVelocity);
    }

    // A zoom still running is dropped where it is; the new one starts from there.
    void DoRipZoomIn(float duration);
    void DoRipZoomOut(float duration);

    Engine::VirtualCamera* VirtualCamera() const { return virtualCamera.Get(); }
    Engine::Vector3 FollowerOffsetStd() const { return followerOffsetStd; }
    bool IsZooming() const { return zoomTween.IsActive(); }

protected:
    void Awake() override;

private:
    // Tweens the follow offset to `to`; the zoom still running is killed, not completed.
    void StartZoom(const Engine::Vector3& to, float duration, Engine::Ease ease);

    Engine::Ref<Engine::VirtualCamera> virtualCamera; // its follow offset is the transposer
    // Authored with the camera; nothing steers by them, as the player's drag turns the
    // box (SwipeDragQuaternion), not this view.
    float wantedAngle = 0;
    float angleVelocity = 0;
    Engine::Vector3 followerOffsetStd{0, 0, 0};
    Engine::ValueTweenHandle<Engine::Vector3> zoomTween;
};

} // namespace Zarel
