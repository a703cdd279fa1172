/*
 * Equips a strip's object with a modifier host and a bend limited to the range 0 to RegionLength,
 * then tells the host about the mesh and returns pointers to both.
 */
#include "box/StripBend.h"

#include "platform/deform/BendModifier.h"
#include "platform/deform/ModifierHost.h"
#include "platform/scene/GameObject.h"

namespace Zarel {

StripBend StripBend::AddTo(Engine::GameObject& strip, float direction) {
    StripBend out;
    out.host = strip.AddComponent<Engine::ModifierHost>();
    out.bend = strip.AddComponent<Engine::BendModifier>();
    out.bend->SetLimits(true, 0, RegionLength);
    out.bend->SetDirection(direction);
    out.bend->SetAxis(Engine::BendAxis::Z);
    out.bend->SetGizmoPosition({0, 0, 0});
    out.host->MeshChanged();
    return out;
}

} // namespace Zarel
