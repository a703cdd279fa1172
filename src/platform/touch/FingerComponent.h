#pragma once

#include "platform/event/Event.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/touch/SelectableByFinger.h"

namespace Engine {

class Finger;
class TouchSystem;

// Base of the components that pass one kind of touch event on while enabled,
// leaving out fingers that started over the interface (unless told otherwise) and,
// when a selectable is required, fingers that did not select it.
class FingerComponent : public Component {
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("ignoreStartedOverGui", ignoreStartedOverGui);
        v("requiredSelectable", requiredSelectable);
    }

    bool IgnoreStartedOverGui() const { return ignoreStartedOverGui; }
    void SetIgnoreStartedOverGui(bool value) { ignoreStartedOverGui = value; }
    SelectableByFinger* RequiredSelectable() const { return requiredSelectable.Get(); }
    void SetRequiredSelectable(SelectableByFinger* value) { requiredSelectable = value; }

protected:
    FingerComponent() = default;
    void OnEnable() override;
    void OnDisable() override;
    // The touch event this component answers to, and what it does with a finger.
    virtual Event<Finger*>& Source(TouchSystem& system) = 0;
    virtual void HandleFinger(Finger* finger) = 0;

private:
    void Receive(Finger* finger);

    bool ignoreStartedOverGui = true;
    Ref<SelectableByFinger> requiredSelectable;
    TouchSystem* touch = nullptr;
};

// A finger event with the finger and its screen position.
class FingerScreenEvent : public FingerComponent {
public:
    template <class V> void Reflect(V& v) { FingerComponent::Reflect(v); }

    Event<Finger*> onFinger;
    Event<Vector2> onScreen;

    void RemoveAllListeners();

protected:
    void HandleFinger(Finger* finger) override;
};

} // namespace Engine
