#pragma once

#include "platform/tween/TweenHandle.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenValue.h"
#include "platform/tween/ValueTween.h"

#include <functional>
#include <type_traits>

// Factories for tweens in the current TweenManager. Every tween starts playing at the
// next manager update. Target-specific tweens (a transform's move, a camera's colour)
// are thin wrappers: To over the target's getter and setter, plus SetLink(target life).
namespace Engine::Tweens {

template <class T> using Getter = std::type_identity_t<std::function<T()>>;
template <class T> using Setter = std::type_identity_t<std::function<void(T)>>;

// The current manager, or null after logging that `factory` has nowhere to live.
TweenManager* ManagerFor(const char* factory);
bool CheckAccessors(const char* factory, bool hasGetter, bool hasSetter);

// From the value the getter answers when the tween starts to `endValue`.
template <TweenValue T>
ValueTweenHandle<T> To(Getter<T> getter, Setter<T> setter, const T& endValue, float duration) {
    TweenManager* manager = ManagerFor("To");
    if (!manager || !CheckAccessors("To", bool(getter), bool(setter))) return {};
    return ValueTweenHandle<T>(
        manager->Create<ValueTween<T>>(std::move(getter), std::move(setter), endValue, duration));
}

// From `fromValue` (added to the current value when `relative`) back to the current
// value. The target jumps to the start at once, so a delayed "from" tween never shows
// its end first.
template <TweenValue T>
ValueTweenHandle<T> From(Getter<T> getter, Setter<T> setter, const T& fromValue, float duration,
                         bool relative = false) {
    TweenManager* manager = ManagerFor("From");
    if (!manager || !CheckAccessors("From", bool(getter), bool(setter))) return {};
    const T end = getter();
    const T start = relative ? TweenValueTraits<T>::Offset(end, fromValue) : fromValue;
    setter(start);
    return ValueTweenHandle<T>(
        manager->Create<ValueTween<T>>(std::move(setter), start, end, duration));
}

// A value with no target of its own: `onValue` receives it at every step.
template <TweenValue T>
ValueTweenHandle<T> Value(const T& from, const T& to, float duration, Setter<T> onValue) {
    TweenManager* manager = ManagerFor("Value");
    if (!manager || !CheckAccessors("Value", true, bool(onValue))) return {};
    return ValueTweenHandle<T>(
        manager->Create<ValueTween<T>>(std::move(onValue), from, to, duration));
}

SequenceHandle Sequence();

} // namespace Engine::Tweens
