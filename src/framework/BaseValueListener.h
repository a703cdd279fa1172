#pragma once

#include "platform/event/BoundEvent.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Zarel::Base {

// Relays a value's changes to authored handlers while it is enabled. A write made
// while it was disabled is not replayed; handlers can read CurrentValue.
template <class T, class D> class BaseValueListener : public Engine::Component {
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("value", value);
        v("onValueChanged", onValueChanged);
    }

    T CurrentValue() const { return value ? value->Value() : T{}; }
    void OnValueChanged(T newValue) { onValueChanged.Invoke(newValue); }
    Engine::BoundEvent<T>& OnValueChangedEvent() { return onValueChanged; }
    void SetObserved(D* observed) { value = observed; }

protected:
    void OnEnable() override {
        if (value) value->AddListener(Handler());
    }
    void OnDisable() override {
        if (value) value->RemoveListener(Handler());
    }

private:
    Engine::Delegate<T> Handler() {
        return Engine::Delegate<T>::Bind(this, &BaseValueListener::OnValueChanged);
    }

    Engine::Ref<D> value;
    Engine::BoundEvent<T> onValueChanged;
};

// Writes a value; meant to be bound to authored controls.
template <class T, class D> class BaseValueController : public Engine::Component {
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("value", value);
    }
    D* Value() const { return value.Get(); }
    void SetValue(T newValue) {
        if (value) value->SetValue(newValue);
    }

private:
    Engine::Ref<D> value;
};

} // namespace Zarel::Base
