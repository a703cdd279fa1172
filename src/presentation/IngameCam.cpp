#include "presentation/IngameCam.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"

namespace Zarel {

ENGINE_REGISTER_COMPONENT(IngameCam)

void IngameCam::Awake() {
    virtualCamera = GetComponent<Engine::VirtualCamera>();
    if (!virtualCamera) {
        Engine::Log::Error("IngameCam on " + gameObject()->Name() + " has no virtual camera beside it");
        return;
    }
    followerOffsetStd = virtualCamera->FollowOffset();
}

void IngameCam::DoRipZoomIn(float) { StartZoom(followerOffsetStd * 0.975f, 0.05f, false); }

void IngameCam::DoRipZoomOut(float duration) { StartZoom(followerOffsetStd, duration, true); }

void IngameCam::StartZoom(const Engine::Vector3& to, float duration, bool linear) {
    if (!virtualCamera) return;
    zoom = {virtualCamera->FollowOffset(), to, duration, 0, linear, true};
    if (duration <= 0) Update();
}

void IngameCam::Update() {
    if (!zoom.running || !virtualCamera) return;
    zoom.elapsed += Engine::Runtime::Current().GetTime().DeltaTime();
    const float t = zoom.duration > 0 ? std::min(1.0f, zoom.elapsed / zoom.duration) : 1.0f;
    const float eased = zoom.linear ? t : t * (2 - t);
    // The end is set exactly, so that zooming out restores the authored offset to the bit.
    virtualCamera->SetFollowOffset(t >= 1 ? zoom.to : glm::mix(zoom.from, zoom.to, eased));
    zoom.running = t < 1;
}

} // namespace Zarel
