#pragma once

#include "platform/assets/Asset.h"
#include "platform/event/Event.h"

#include <type_traits>

namespace Zarel::Base {

// A shared value that doubles as an event channel: every write notifies all
// subscribers, in subscription order, before the setter returns — also when the
// new value equals the old one.
template <class T> class BaseValue : public Engine::Asset {
public:
    using ValueType = T;

    const T& Value() const { return value; }
    void SetValue(const T& newValue) {
        value = newValue;
        hasBeenSet = true;
        Notify();
    }
    void SetSilently(const T& newValue) {
        hasBeenSet = true;
        value = newValue;
    }
    bool HasBeenSet() const { return hasBeenSet; }

    void AddListener(Engine::Delegate<T> callback) { onChanged.AddListener(std::move(callback)); }
    void RemoveListener(const Engine::Delegate<T>& callback) { onChanged.RemoveListener(callback); }
    std::size_t ListenerCount() const { return onChanged.ListenerCount(); }

    template <class V> void Reflect(V& v) {
        if constexpr (!std::is_pointer_v<T>) v("value", value);
    }

private:
    void Notify() { onChanged.Invoke(value); }

    T value{};
    bool hasBeenSet = false;
    Engine::Event<T> onChanged;
};

} // namespace Zarel::Base
