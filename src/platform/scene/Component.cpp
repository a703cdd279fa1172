/*
 * Keeps a component's own flags and passes enable changes and routines on to the current Runtime,
 * tagging each routine with its owner so that it can be stopped by owner.
 */
#include "platform/scene/Component.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"

namespace Engine {

Component::~Component() = default;

Transform* Component::transform() const {
    return attachedTo ? attachedTo->transform() : nullptr;
}

bool Component::IsActiveAndEnabled() const {
    return enabled && attachedTo && attachedTo->ActiveInHierarchy();
}

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    // A component not yet awake just records the flag: no enable or disable step runs here.
    if (!attachedTo || !awoken || !Runtime::HasCurrent()) return;
    Runtime& rt = Runtime::Current();
    if (value)
        rt.EnableIfActive(this);
    else
        rt.DisableIfEnabled(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return Runtime::Current().Routines().Start(std::move(routine), this, Life());
}

void Component::StopAllRoutines() {
    Runtime::Current().Routines().StopAllOf(this);
}

} // namespace Engine
