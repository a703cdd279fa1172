#pragma once

#include "platform/curve/AnimationCurve.h"
#include "platform/scene/ObjectLife.h"
#include "platform/tween/Ease.h"

#include <functional>
#include <memory>
#include <optional>

namespace Engine {

class Sequence;
class TweenManager;

enum class LoopType {
    Restart, // every loop plays from the start again
    Yoyo,    // every other loop plays backwards
};

// What a handle can still read after the tween is gone.
struct TweenStatus {
    bool active = true;
    bool complete = false;
};

using TweenCallback = std::function<void()>;

// Tweens and sequences share this timeline: an optional delay, then `loops` loops of
// `duration` seconds (-1 loops for ever), eased by an Ease or an AnimationCurve.
//
// A tween belongs to its TweenManager, or to the Sequence it was added to; game code
// reaches it only through handles (TweenHandle.h), which read inactive once it is
// killed. Killing only marks the tween: the owner frees it between updates, so a
// callback may kill anything, itself included, without pulling memory from under a
// running update.
class Tween {
public:
    explicit Tween(TweenManager& owner);
    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Settings. Timing settings (delay, loops) are refused once the tween is nested,
    // because its sequence has already laid out its timeline.
    void SetEase(Ease newEase);
    void SetEase(const AnimationCurve& newCurve);
    void SetDelay(float seconds);
    void SetLoops(int count, LoopType type);
    void SetUnscaled(bool useUnscaledTime) { unscaled = useUnscaledTime; }
    void SetAutoKill(bool killOnCompletion) { autoKill = killOnCompletion; }
    void SetLink(LifeToken target);
    void SetOnUpdate(TweenCallback callback) { onUpdate.Set(std::move(callback)); }
    void SetOnComplete(TweenCallback callback) { onComplete.Set(std::move(callback)); }
    void SetOnKill(TweenCallback callback) { onKill.Set(std::move(callback)); }

    // Control of a top-level tween; a nested tween is controlled through its sequence.
    void Update(float scaledDt, float unscaledDt);
    void Play();
    void Pause();
    void Rewind();
    void Restart();
    // Plays everything still ahead at once, firing each pending callback once in order.
    // An endless tween ends at the end of its current loop.
    void Complete();
    void Kill(bool complete);
    // Jumps to `time` (after the delay, across loops) without firing the callbacks it
    // passes; reaching the end completes the tween.
    void Goto(float time, bool andPlay);

    bool IsKilled() const { return killed; }
    bool IsComplete() const { return complete; }
    bool IsPlaying() const;
    bool IsNested() const { return parent != nullptr; }
    // Whether it has ever been updated or moved: a tween that has is no longer fresh
    // enough to be laid out in a sequence.
    bool HasBegun() const { return touched; }
    float Elapsed() const { return position; }
    float Duration() const { return duration; }
    // Delay not included; infinite for endless loops.
    float FullDuration() const;
    int Loops() const { return loops; }
    int CompletedLoops() const { return completedLoops; }
    TweenManager& Owner() const { return owningManager; }
    const std::shared_ptr<TweenStatus>& Status() const { return status; }

protected:
    // Shows the tween at `loopTime` within the current loop. `events` is false for jumps
    // (Goto, Rewind, a loop restarting), which must not fire callbacks on the way.
    virtual void Render(float loopTime, bool events) = 0;
    virtual void OnLoopStart() {}
    virtual void OnKilled(bool quietly) { (void)quietly; }

    void SetDuration(float seconds);
    // Eased progress of `loopTime`, mirrored on the backward loops of a yoyo.
    float Progress(float loopTime) const;
    bool PlaysBackward() const;
    LoopType Looping() const { return loopType; }

private:
    friend class Sequence;

    class BusyScope;

    // A stored callback that may replace or clear itself while it runs.
    class CallbackSlot {
    public:
        void Set(TweenCallback callback);
        void Run();

    private:
        TweenCallback callback;
        unsigned edits = 0;
    };

    bool CheckControllable(const char* operation) const;
    bool LinkAlive() const { return !linked || (link && link->alive); }
    int EffectiveLoops() const { return duration > 0 ? loops : 1; }
    bool ConsumeDelay(float& dt);
    // Walks forward through loops; true when this step reached the very end.
    bool Advance(float dt, bool events);
    // Moves to a position without events; true when it lies at the very end.
    bool JumpTo(float target);
    void Draw(float loopTime, bool events);
    void MarkComplete();
    void FinishCompletion();
    void ResetProgress();
    void BackToStart();
    // Kills without completing; a quiet death (a dead link) calls nothing back.
    void Die(bool quietly);

    TweenManager& owningManager;
    Tween* parent = nullptr;
    std::shared_ptr<TweenStatus> status;

    float duration = 0;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Default;
    std::optional<AnimationCurve> curve;
    bool unscaled = false;
    bool autoKill = true;
    bool linked = false;
    LifeToken link;
    CallbackSlot onUpdate;
    CallbackSlot onComplete;
    CallbackSlot onKill;

    float delayElapsed = 0;
    float position = 0;
    float loopPosition = 0;
    int completedLoops = 0;
    bool playing = true;
    bool touched = false;
    bool drawn = false;
    bool complete = false;
    bool killed = false;
    bool busy = false;
};

// Differences below this are the same moment, so that sixty steps of 1/60 s end a
// one-second tween on the sixtieth step whatever the float rounding.
inline constexpr float tweenTimeEpsilon = 1e-5f;

} // namespace Engine
