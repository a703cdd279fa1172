/*
 * Keeps a component subscribed to one touch event while it is enabled: the subclass picks the
 * event through Source, Receive drops unwanted fingers, and HandleFinger gets the rest.
 */
#include "platform/touch/FingerComponent.h"

#include "platform/touch/SelectableByFinger.h"
#include "platform/touch/TouchSystem.h"

namespace Engine {

void FingerComponent::OnEnable() {
    // Remembered so that OnDisable unsubscribes from this same system, even if another is current
    // by then.
    touch = &TouchSystem::Current();
    Source(*touch).AddListener(this, &FingerComponent::Receive);
}

void FingerComponent::OnDisable() {
    if (touch) Source(*touch).RemoveListener(this, &FingerComponent::Receive);
    touch = nullptr;
}

void FingerComponent::Receive(Finger* finger) {
    if (ignoreStartedOverGui && finger->StartedOverGui()) return;
    if (requiredSelectable && requiredSelectable->SelectingFinger() != finger) return;
    HandleFinger(finger);
}

void FingerScreenEvent::RemoveAllListeners() {
    onFinger.RemoveAllListeners();
    onScreen.RemoveAllListeners();
}

void FingerScreenEvent::HandleFinger(Finger* finger) {
    onFinger.Invoke(finger);
    onScreen.Invoke(finger->ScreenPosition());
}

} // namespace Engine
