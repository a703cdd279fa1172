/*
 * Holds the settings of one bend and does no bending itself. Each setter stores its value and then
 * calls Changed, which marks the host for another pass.
 */
#include "platform/deform/BendModifier.h"

#include "platform/deform/ModifierHost.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"

namespace Engine {
ENGINE_REGISTER_COMPONENT(BendModifier)

void BendModifier::SetAxis(BendAxis axis) {
    settings.axis = axis;
    Changed();
}

void BendModifier::SetDirection(float degrees) {
    settings.direction = degrees;
    Changed();
}

void BendModifier::SetAngle(float degrees) {
    settings.angle = degrees;
    Changed();
}

void BendModifier::SetGizmoPosition(const Vector3& position) {
    settings.gizmoPosition = position;
    Changed();
}

// Bend leaves the mesh unbent if limited is set and to does not exceed from.
void BendModifier::SetLimits(bool limited, float from, float to) {
    settings.limited = limited;
    settings.limitFrom = from;
    settings.limitTo = to;
    Changed();
}

void BendModifier::Changed() {
    if (auto* host = GetComponent<ModifierHost>()) host->MeshChanged();
}

} // namespace Engine
