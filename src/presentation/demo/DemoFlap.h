#pragma once

#include "platform/graphics/MeshRenderer.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace Zarel::Demo {

// A top flap of the demo box on its hinge: the hinge turns about its local x, zero
// being the flap standing straight up. A fold swings it from the closed angle to the
// open one. Stands in for the real box parts until the level exists.
class DemoFlap : public Engine::Component {
    ENGINE_TYPE(DemoFlap)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("closedAngle", closedAngle);
        v("openAngle", openAngle);
        v("foldDuration", foldDuration);
    }

    // Starts the fold after `delay` seconds; does nothing when already open or folding.
    void Fold(float delay = 0);
    bool IsOpen() const { return folded; }
    bool IsFolding() const { return folding; }
    float Angle() const { return angle; }
    Engine::MeshRenderer* Mesh() const { return GetComponentInChildren<Engine::MeshRenderer>(); }

protected:
    void Awake() override;
    void Update() override;

private:
    void SetAngle(float degrees);

    float closedAngle = 90;
    float openAngle = -163;
    float foldDuration = 0.3f;

    Engine::Quaternion zeroPose{1, 0, 0, 0};
    float angle = 0;
    float elapsed = 0;
    bool folding = false;
    bool folded = false;
};

} // namespace Zarel::Demo
