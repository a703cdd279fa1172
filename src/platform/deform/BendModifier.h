#pragma once

#include "platform/deform/Bend.h"
#include "platform/scene/Component.h"

namespace Engine {

// One bend of the meshes its object's ModifierHost collected. Every change tells the
// host, which bends again at the end of the frame's late update.
class BendModifier : public Component {
    ENGINE_TYPE(BendModifier)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("axis", settings.axis);
        v("direction", settings.direction);
        v("angle", settings.angle);
        v("gizmoPosition", settings.gizmoPosition);
        v("limited", settings.limited);
        v("limitFrom", settings.limitFrom);
        v("limitTo", settings.limitTo);
    }

    const BendSettings& Settings() const { return settings; }
    void SetAxis(BendAxis axis);
    void SetDirection(float degrees);
    void SetAngle(float degrees);
    void SetGizmoPosition(const Vector3& position);
    void SetLimits(bool limited, float from, float to);

    float Angle() const { return settings.angle; }
    Vector3 GizmoPosition() const { return settings.gizmoPosition; }

private:
    void Changed();

    BendSettings settings;
};

} // namespace Engine
