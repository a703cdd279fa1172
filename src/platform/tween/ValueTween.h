#pragma once

#include "platform/log/Log.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenValue.h"

#include <functional>

namespace Engine {

// A tween of one value through a setter. A "to" tween reads its start through the
// getter when it first plays (after its delay), so that chained tweens in a sequence
// start where the previous one ended; "from" and plain value tweens know both ends
// from the start.
template <TweenValue T> class ValueTween final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    using Traits = TweenValueTraits<T>;

    ValueTween(TweenManager& owner, Getter read, Setter write, const T& endValue, float seconds)
        : Tween(owner), getter(std::move(read)), setter(std::move(write)), end(endValue) {
        SetDuration(seconds);
    }

    ValueTween(TweenManager& owner, Setter write, const T& startValue, const T& endValue,
               float seconds)
        : Tween(owner), setter(std::move(write)), start(startValue), end(endValue),
          valuesKnown(true) {
        SetDuration(seconds);
    }

    void SetRelative(bool isRelative) {
        if (valuesKnown)
            Log::Warning("Tween: SetRelative has no effect once the start and end are known");
        relative = isRelative;
    }

    // New ends (and optionally a new duration) for a tween kept alive to be replayed;
    // it is rewound to the new start, ready for Play or Restart.
    void ChangeValues(const T& startValue, const T& endValue, float seconds) {
        if (IsNested()) {
            Log::Warning("Tween: ChangeValues is ignored on a tween inside a sequence");
            return;
        }
        start = startValue;
        end = endValue;
        valuesKnown = true;
        if (seconds >= 0) SetDuration(seconds);
        Rewind();
    }

    const T& StartValue() const { return start; }
    const T& EndValue() const { return end; }

protected:
    void Render(float loopTime, bool) override {
        if (!valuesKnown) ReadStart();
        setter(Traits::Interpolate(start, end, Progress(loopTime)));
    }

private:
    void ReadStart() {
        start = getter();
        if (relative) end = Traits::Offset(start, end);
        valuesKnown = true;
    }

    Getter getter;
    Setter setter;
    T start{};
    T end{};
    bool relative = false;
    bool valuesKnown = false;
};

} // namespace Engine
