#pragma once

#include "platform/curve/AnimationCurve.h"
#include "platform/scene/ObjectLife.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/ValueTween.h"

#include <memory>

namespace Engine {

// What game code holds instead of a tween. A handle shares the tween's status, never
// its ownership: once the tween is killed (or freed, or its manager is gone) the handle
// reads inactive and every call on it does nothing. A default handle is inactive.
class TweenHandleBase {
public:
    TweenHandleBase() = default;
    explicit TweenHandleBase(Tween& tween) : target(&tween), status(tween.Status()) {}

    bool IsActive() const { return Get() != nullptr; }
    // Reached its end; stays true after the tween was killed on completion.
    bool IsComplete() const { return status && status->complete; }
    bool IsPlaying() const;
    float Elapsed() const;
    float Duration() const;
    int CompletedLoops() const;

    void Rewind();
    void Restart();
    void Complete();
    void Kill(bool complete = false);
    void Goto(float time, bool andPlay = false);

    explicit operator bool() const { return IsActive(); }
    friend bool operator==(const TweenHandleBase& a, const TweenHandleBase& b) {
        return a.status == b.status;
    }

protected:
    Tween* Get() const { return status && status->active ? target : nullptr; }

private:
    friend class SequenceHandle;

    Tween* target = nullptr;
    std::shared_ptr<const TweenStatus> status;
};

// The chainable settings every kind of handle offers, each answering the handle itself.
template <class Self> class TweenOptions : public TweenHandleBase {
public:
    TweenOptions() = default;
    explicit TweenOptions(Tween& tween) : TweenHandleBase(tween) {}
    explicit TweenOptions(const TweenHandleBase& other) : TweenHandleBase(other) {}

    Self& SetEase(Ease ease) {
        return With([&](Tween& t) { t.SetEase(ease); });
    }
    Self& SetEase(const AnimationCurve& curve) {
        return With([&](Tween& t) { t.SetEase(curve); });
    }
    Self& SetDelay(float seconds) {
        return With([&](Tween& t) { t.SetDelay(seconds); });
    }
    Self& SetLoops(int count, LoopType type = LoopType::Restart) {
        return With([&](Tween& t) { t.SetLoops(count, type); });
    }
    // True: driven by unscaled time, so it runs on while the game is paused or slowed.
    Self& SetUpdate(bool unscaled = true) {
        return With([&](Tween& t) { t.SetUnscaled(unscaled); });
    }
    // False: kept alive (and at its end) after completing, to be replayed.
    Self& SetAutoKill(bool autoKill) {
        return With([&](Tween& t) { t.SetAutoKill(autoKill); });
    }
    // Ties the tween to an object's life: once it dies the tween is killed quietly at its
    // next step, without touching its setter or calling back.
    Self& SetLink(LifeToken life) {
        return With([&](Tween& t) { t.SetLink(std::move(life)); });
    }
    Self& OnUpdate(TweenCallback callback) {
        return With([&](Tween& t) { t.SetOnUpdate(std::move(callback)); });
    }
    Self& OnComplete(TweenCallback callback) {
        return With([&](Tween& t) { t.SetOnComplete(std::move(callback)); });
    }
    Self& OnKill(TweenCallback callback) {
        return With([&](Tween& t) { t.SetOnKill(std::move(callback)); });
    }
    Self& Play() {
        return With([](Tween& t) { t.Play(); });
    }
    Self& Pause() {
        return With([](Tween& t) { t.Pause(); });
    }

protected:
    template <class F> Self& With(F&& apply) {
        if (Tween* t = Get()) apply(*t);
        return static_cast<Self&>(*this);
    }
};

// A handle to any tween or sequence.
class TweenHandle final : public TweenOptions<TweenHandle> {
public:
    TweenHandle() = default;
    explicit TweenHandle(Tween& tween) : TweenOptions(tween) {}
    TweenHandle(const TweenHandleBase& other) : TweenOptions(other) {}
};

// A handle to a tween of a value of type T, from Tweens::To, From or Value.
template <TweenValue T> class ValueTweenHandle final : public TweenOptions<ValueTweenHandle<T>> {
public:
    ValueTweenHandle() = default;
    explicit ValueTweenHandle(ValueTween<T>& tween) : TweenOptions<ValueTweenHandle<T>>(tween) {}

    // The end value is added to the start value read when the tween starts.
    ValueTweenHandle& SetRelative(bool relative = true) {
        if (ValueTween<T>* tween = Value()) tween->SetRelative(relative);
        return *this;
    }
    // New ends, and a new duration when `duration` is not negative; the tween is rewound
    // to the new start. Follow with Play or Restart.
    ValueTweenHandle& ChangeValues(const T& start, const T& end, float duration = -1) {
        if (ValueTween<T>* tween = Value()) tween->ChangeValues(start, end, duration);
        return *this;
    }

private:
    ValueTween<T>* Value() const { return static_cast<ValueTween<T>*>(this->Get()); }
};

// A handle to a sequence: lays out tweens and callbacks on its timeline. Laying out on
// an inactive sequence does nothing; a tween given to it keeps playing on its own.
class SequenceHandle final : public TweenOptions<SequenceHandle> {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(Sequence& sequence) : TweenOptions(sequence) {}

    SequenceHandle& Append(const TweenHandleBase& tween);
    SequenceHandle& Join(const TweenHandleBase& tween);
    SequenceHandle& Insert(float time, const TweenHandleBase& tween);
    SequenceHandle& AppendCallback(TweenCallback callback);
    SequenceHandle& InsertCallback(float time, TweenCallback callback);
    SequenceHandle& AppendInterval(float seconds);
    SequenceHandle& PrependInterval(float seconds);

private:
    // Only ever made from a Sequence, so the tween behind it is one.
    Sequence* Timeline() const;
    template <class F>
    SequenceHandle& Lay(const char* operation, const TweenHandleBase& tween, F&& place);
};

} // namespace Engine
