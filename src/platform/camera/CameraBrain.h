#pragma once

#include "platform/camera/VirtualCamera.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Engine {

class CameraRig;

// Drives the camera on its object from the rig's live virtual camera. When the
// live camera changes, it blends from where the camera is to the new one over the
// default blend time, eased in and out (a blend interrupted midway starts from the
// midway pose). The first camera it ever shows is cut to. On top it adds the sum of
// the running impulses as an offset of the position.
class CameraBrain final : public Component {
    ENGINE_TYPE(CameraBrain)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("defaultBlend", defaultBlend);
    }

    float DefaultBlend() const { return defaultBlend; }
    void SetDefaultBlend(float seconds) { defaultBlend = seconds; }

    VirtualCamera* ActiveVirtualCamera() const { return active.Get(); }
    bool IsBlending() const { return blending; }
    // The blended view before the shake.
    const CameraState& Output() const { return output; }

    // Shows this frame's view (the rig calls it after the virtual cameras moved).
    void UpdateOutput(float dt);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SwitchTo(VirtualCamera* live);
    void Apply(const CameraState& view);

    float defaultBlend = 1;
    Ref<VirtualCamera> active;
    CameraState from;
    CameraState output;
    bool hasOutput = false;
    bool blending = false;
    float blendElapsed = 0;
    CameraRig* rig = nullptr;
};

} // namespace Engine
