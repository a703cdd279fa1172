#pragma once

#include "platform/camera/VirtualCamera.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Zarel {

// The puzzle camera's zoom while a rip strip is torn: a little closer for the tear,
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
    bool IsZooming() const { return zoom.running; }

protected:
    void Awake() override;
    void Update() override;

private:
    // One running move of the follow offset. TODO: becomes a tween of the follow
    // offset (killed, not completed, when replaced) once the tween library lands.
    struct Zoom {
        Engine::Vector3 from{0, 0, 0};
        Engine::Vector3 to{0, 0, 0};
        float duration = 0;
        float elapsed = 0;
        bool linear = false; // else the tween library's default ease, OutQuad
        bool running = false;
    };
    void StartZoom(const Engine::Vector3& to, float duration, bool linear);

    // TODO: `swipeDrag`, the orbital drag controller on this object, arrives with the
    // drag controls; nothing here reads it.
    Engine::Ref<Engine::VirtualCamera> virtualCamera; // its follow offset is the transposer
    float wantedAngle = 0;
    float angleVelocity = 0;
    Engine::Vector3 followerOffsetStd{0, 0, 0};
    Zoom zoom;
};

} // namespace Zarel
