/*
 * Runs the clock of a tween: delay, loops, ease, completion and death. Update takes the delay out
 * of the step, then Advance walks through the loops and Draw calls the derived class's Render;
 * FinishCompletion runs the callback afterwards. JumpTo sets the position directly for Goto and
 * rewinding. A sequence drives its nested tweens through Advance and JumpTo, while
 * CheckControllable turns away direct control of them. The shared status object can outlive the
 * tween and mirrors whether it is active and complete.
 */
#include "platform/tween/Tween.h"

#include "platform/log/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace Engine {

// Marks the span in which the tween is moving itself, so that a callback cannot rewind
// or complete it half-way through its own step.
class Tween::BusyScope {
public:
    explicit BusyScope(Tween& moving) : tween(moving) { tween.busy = true; }
    // Clears the flag unconditionally, so scopes on one tween must not nest: the inner one would
    // end the outer one's protection.
    ~BusyScope() { tween.busy = false; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    Tween& tween;
};

void Tween::CallbackSlot::Set(TweenCallback newCallback) {
    callback = std::move(newCallback);
    // Counts replacements so that Run notices one made during the call, even if the new callback
    // is empty.
    ++edits;
}

void Tween::CallbackSlot::Run() {
    if (!callback) return;
    // Run from a local so that a callback that replaces itself does not destroy the
    // function it is executing; put it back unless it was replaced meanwhile.
    TweenCallback running = std::move(callback);
    const unsigned editsBefore = edits;
    running();
    if (edits == editsBefore) callback = std::move(running);
}

Tween::Tween(TweenManager& manager)
    : owningManager(manager), status(std::make_shared<TweenStatus>()) {}

Tween::~Tween() {
    status->active = false;
}

void Tween::SetEase(Ease newEase) {
    ease = newEase;
    // Progress prefers a curve over the named ease, so an old curve has to go.
    curve.reset();
}

void Tween::SetEase(const AnimationCurve& newCurve) {
    // Progress reads the first and last key, which an empty curve lacks.
    if (newCurve.Keys().empty()) {
        Log::Error("Tween: an ease curve without keys; keeping the ease " +
                   std::string(EaseName(ease)));
        return;
    }
    curve = newCurve;
}

void Tween::SetDelay(float seconds) {
    if (!CheckControllable("SetDelay")) return;
    delay = std::max(0.f, seconds);
}

void Tween::SetLoops(int count, LoopType type) {
    if (!CheckControllable("SetLoops")) return;
    // Any negative count means endless and 0 counts as 1: -5 becomes -1, 0 becomes 1, 3 stays 3.
    loops = count < 0 ? -1 : std::max(count, 1);
    loopType = type;
}

void Tween::SetLink(LifeToken target) {
    if (!target) Log::Warning("Tween: linked to a missing object; it will be killed");
    // Recorded apart from the token, so that an empty token still counts as a link.
    linked = true;
    link = std::move(target);
}

void Tween::SetDuration(float seconds) {
    duration = std::max(0.f, seconds);
}

float Tween::FullDuration() const {
    // Excludes the delay. Three loops of 2 seconds give 6; an endless tween without a duration
    // gives 0, not infinity.
    if (loops < 0 && duration > 0) return std::numeric_limits<float>::infinity();
    return duration * static_cast<float>(EffectiveLoops());
}

bool Tween::IsPlaying() const {
    if (killed || complete) return false;
    return parent ? parent->IsPlaying() : playing;
}

bool Tween::PlaysBackward() const {
    return loopType == LoopType::Yoyo && completedLoops % 2 == 1;
}

float Tween::Progress(float atLoopTime) const {
    // Without a duration there is nothing to divide by, and the tween stands at its end.
    float p = duration > 0 ? atLoopTime / duration : 1.f;
    // Flipped before easing, so a backward loop retraces the forward curve exactly.
    if (PlaysBackward()) p = 1 - p;
    if (!curve) return EvaluateEase(ease, p);
    const float first = curve->Keys().front().time;
    const float last = curve->Keys().back().time;
    // Stretches p over the curve's own key range: with keys from 2 to 4, p = 0.25 samples at 2.5.
    return curve->Evaluate(first + (last - first) * p);
}

bool Tween::CheckControllable(const char* operation) const {
    if (parent) {
        Log::Warning(std::string("Tween: ") + operation +
                     " is ignored on a tween inside a sequence; control the sequence");
        return false;
    }
    if (busy) {
        Log::Warning(std::string("Tween: ") + operation +
                     " is ignored while the tween is being updated");
        return false;
    }
    return true;
}

void Tween::Update(float scaledDt, float unscaledDt) {
    if (killed || complete || !playing) return;
    if (!LinkAlive()) {
        Die(true);
        return;
    }
    float dt = unscaled ? unscaledDt : scaledDt;
    // A broken clock (negative, NaN or infinite) must not hang an endless tween.
    if (!std::isfinite(dt) || dt < 0) dt = 0;
    touched = true;
    if (!ConsumeDelay(dt)) return;
    bool finished;
    {
        // The scope closes before FinishCompletion, so onComplete may restart or rewind the tween.
        BusyScope scope(*this);
        finished = Advance(dt, true);
    }
    if (finished) FinishCompletion();
}

void Tween::Play() {
    if (killed || !CheckControllable("Play")) return;
    playing = true;
}

void Tween::Pause() {
    if (killed || !CheckControllable("Pause")) return;
    playing = false;
}

void Tween::Rewind() {
    if (killed || !CheckControllable("Rewind")) return;
    BackToStart();
    playing = false;
}

void Tween::Restart() {
    if (killed || !CheckControllable("Restart")) return;
    BackToStart();
    playing = true;
}

void Tween::Complete() {
    if (killed || complete || !CheckControllable("Complete")) return;
    touched = true;
    delayElapsed = delay;
    // Makes the current loop the last one; an infinite step through endless loops would never
    // return. The tween stays finite afterwards.
    if (loops < 0) loops = completedLoops + 1;
    bool finished;
    {
        BusyScope scope(*this);
        finished = Advance(std::numeric_limits<float>::infinity(), true);
    }
    if (finished) FinishCompletion();
}

void Tween::Kill(bool withCompletion) {
    if (killed) return;
    if (parent) {
        CheckControllable("Kill");
        return;
    }
    if (withCompletion && !complete) {
        if (busy)
            Log::Warning("Tween: killed from its own update; the completion is skipped");
        else
            Complete();
    }
    // Complete may already have killed the tween through autoKill, in which case this does
    // nothing.
    Die(false);
}

void Tween::Goto(float time, bool andPlay) {
    if (killed || !CheckControllable("Goto")) return;
    const bool wasComplete = complete;
    delayElapsed = delay;
    bool atEnd;
    {
        BusyScope scope(*this);
        atEnd = JumpTo(time);
    }
    if (killed) return;
    playing = andPlay;
    if (!atEnd) return;
    // JumpTo cleared the completion, so it is set again here. onComplete runs only if the tween
    // was not complete before the jump.
    MarkComplete();
    if (!wasComplete) FinishCompletion();
}

bool Tween::ConsumeDelay(float& dt) {
    if (delayElapsed >= delay) return true;
    delayElapsed += dt;
    if (delayElapsed < delay - tweenTimeEpsilon) return false;
    // Hands the rest of the step to the animation: with a delay of 1, 0.9 elapsed and a step of
    // 0.3, dt becomes 0.2.
    dt = std::max(0.f, delayElapsed - delay);
    delayElapsed = delay;
    return true;
}

bool Tween::Advance(float dt, bool events) {
    if (killed || complete) return false;
    const int loopCount = EffectiveLoops();
    float remaining = dt;
    for (;;) {
        const float room = duration - loopPosition;
        if (remaining < room - tweenTimeEpsilon) {
            loopPosition += remaining;
            position += remaining;
            Draw(loopPosition, events);
            return false;
        }
        remaining = std::max(0.f, remaining - room);
        position += room;
        loopPosition = duration;
        Draw(loopPosition, events);
        if (killed) return false;
        ++completedLoops;
        if (loopCount >= 0 && completedLoops >= loopCount) {
            MarkComplete();
            return true;
        }
        loopPosition = 0;
        OnLoopStart();
        // A step that lands on a loop boundary leaves the end of the old loop drawn; the new loop
        // is first drawn by the next step.
        if (killed || remaining <= tweenTimeEpsilon) return false;
    }
}

bool Tween::JumpTo(float target) {
    const float full = FullDuration();
    // clamp would let NaN through, so it is sent to the start.
    target = std::isnan(target) ? 0.f : std::clamp(target, 0.f, full);
    int loop = 0;
    float local = 0;
    if (duration > 0) {
        // Capped so that a far jump on an endless tween stays a valid loop count.
        loop = static_cast<int>(std::min(target / duration, 1e9f));
        // The very end belongs to the last loop. With a duration of 2, three loops and a target of
        // 6, the loop index drops from 3 to 2 and the local time becomes 2.
        if (loops >= 0) loop = std::min(loop, EffectiveLoops() - 1);
        local = std::clamp(target - static_cast<float>(loop) * duration, 0.f, duration);
    }
    // Set before Draw, because the direction of a yoyo loop depends on it.
    completedLoops = loop;
    loopPosition = local;
    position = target;
    complete = false;
    status->complete = false;
    Draw(local, false);
    return loops >= 0 && target >= full - tweenTimeEpsilon;
}

void Tween::Draw(float atLoopTime, bool events) {
    if (!LinkAlive()) {
        Die(true);
        return;
    }
    touched = drawn = true;
    Render(atLoopTime, events);
    // Render may have led to the tween's death, after which onUpdate must not run.
    if (!killed) onUpdate.Run();
}

void Tween::MarkComplete() {
    complete = true;
    status->complete = true;
    // Replaces the summed steps with the exact total, removing rounding drift.
    position = FullDuration();
    completedLoops = EffectiveLoops();
}

void Tween::FinishCompletion() {
    onComplete.Run();
    // Checks `complete` again because onComplete may have restarted the tween. Nested tweens are
    // kept so that the sequence can play them again.
    if (!parent && autoKill && complete) Die(false);
}

void Tween::ResetProgress() {
    position = loopPosition = 0;
    completedLoops = 0;
    complete = false;
    status->complete = false;
}

void Tween::BackToStart() {
    delayElapsed = 0;
    // A tween that never drew has nothing to put back, so its counters are reset without writing a
    // value.
    if (!drawn) {
        ResetProgress();
        return;
    }
    BusyScope scope(*this);
    JumpTo(0);
}

void Tween::Die(bool quietly) {
    if (killed) return;
    // Set before the hooks run, so a kill from inside them returns at once and onKill runs at most
    // once.
    killed = true;
    playing = false;
    status->active = false;
    OnKilled(quietly);
    if (!quietly) onKill.Run();
}

} // namespace Engine
