/*
 * Lays tweens and callbacks out on one timeline and plays them as a single tween. The layout calls
 * pass through IsOpen, and those that take a tween also through Adopt, which moves its ownership
 * from the manager into the entries. During play the base class calls Render with a loop time;
 * Render eases it into a timeline position and either plays forward with callbacks or jumps the
 * children there. innerTime is the playhead that both routes start from and leave at the new
 * position.
 */
#include "platform/tween/Sequence.h"

#include "platform/log/Log.h"
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <string>

namespace Engine {
namespace {

// Returns false in every case, so that a check can log and fail in one statement.
bool Refuse(const char* operation, const char* reason) {
    Log::Error(std::string("Sequence: ") + operation + " refused: " + reason);
    return false;
}

} // namespace

// Sequences run at an even pace unless an ease is asked for.
Sequence::Sequence(TweenManager& manager) : Tween(manager) {
    SetEase(Ease::Linear);
}

bool Sequence::Append(Tween& tween) {
    // Read before Adopt, which lengthens the sequence. Appending a 1 second tween with a 0.5
    // second delay to a 2 second sequence starts it at 2 and makes the length 3.5.
    const float start = Duration();
    if (!Adopt(start, tween, "Append")) return false;
    lastTweenStart = start;
    return true;
}

bool Sequence::Join(Tween& tween) {
    // Before anything is appended or inserted this start is 0.
    return Adopt(lastTweenStart, tween, "Join");
}

bool Sequence::Insert(float time, Tween& tween) {
    const float start = std::max(0.f, time);
    if (!Adopt(start, tween, "Insert")) return false;
    lastTweenStart = start;
    return true;
}

void Sequence::AppendCallback(TweenCallback callback) {
    InsertCallback(Duration(), std::move(callback));
}

void Sequence::InsertCallback(float time, TweenCallback callback) {
    if (!IsOpen("InsertCallback")) return;
    const float start = std::max(0.f, time);
    entries.push_back({start, nullptr, std::move(callback), false});
    Lengthen(start);
}

void Sequence::AppendInterval(float seconds) {
    if (IsOpen("AppendInterval")) Lengthen(Duration() + std::max(0.f, seconds));
}

void Sequence::PrependInterval(float seconds) {
    if (!IsOpen("PrependInterval")) return;
    const float shift = std::max(0.f, seconds);
    for (Entry& entry : entries)
        entry.start += shift;
    // Moved along with the entries so that a later Join still lines up with the same tween.
    lastTweenStart += shift;
    SetDuration(Duration() + shift);
}

bool Sequence::IsOpen(const char* operation) const {
    if (IsKilled()) return Refuse(operation, "the sequence has been killed");
    if (IsNested()) return Refuse(operation, "the sequence is nested in another one");
    if (HasBegun()) return Refuse(operation, "the sequence has already started");
    return true;
}

bool Sequence::Adopt(float start, Tween& tween, const char* operation) {
    if (!IsOpen(operation)) return false;
    if (&tween == this) return Refuse(operation, "a sequence cannot contain itself");
    if (tween.IsKilled()) return Refuse(operation, "the tween has been killed");
    if (tween.IsNested()) return Refuse(operation, "the tween is already in a sequence");
    if (tween.HasBegun()) return Refuse(operation, "the tween has already started");
    if (&tween.Owner() != &Owner()) return Refuse(operation, "the tween has another manager");
    // Ownership changes hands here, after the checks above, so a tween they refuse stays with its
    // manager.
    std::unique_ptr<Tween> owned = Owner().Release(tween);
    if (!owned) return Refuse(operation, "the tween is not held by its manager");
    // Must come before Lengthen: an endless tween with a duration has an infinite FullDuration,
    // which would make the sequence infinite too.
    if (owned->loops < 0) {
        Log::Warning("Sequence: an endless tween plays its loop once inside a sequence");
        owned->loops = 1;
    }
    owned->parent = this;
    Lengthen(start + owned->delay + owned->FullDuration());
    entries.push_back({start, std::move(owned), nullptr, false});
    return true;
}

void Sequence::Lengthen(float end) {
    SetDuration(std::max(Duration(), end));
}

void Sequence::Render(float loopTime, bool events) {
    const float length = Duration();
    // Back and elastic eases leave [0, 1], so the eased time is clamped to the timeline. An empty
    // length maps to 0, where callbacks placed at 0 can still fire.
    const float target = length > 0 ? std::clamp(Progress(loopTime) * length, 0.f, length) : 0.f;
    // An overshooting ease or a backward yoyo loop can move the target behind the playhead during
    // normal play. That goes through JumpInner without touching the fired flags, so callbacks do
    // not run backwards or repeat within the loop.
    if (events && target >= innerTime)
        PlayForward(target);
    else
        JumpInner(target, !events);
}

void Sequence::OnLoopStart() {
    if (Looping() == LoopType::Restart) {
        JumpInner(0, true);
        return;
    }
    // The base class has already counted the finished loop, so this asks about the loop about to
    // start. Callbacks are armed again for forward loops only.
    if (!PlaysBackward())
        for (Entry& entry : entries)
            entry.fired = false;
}

void Sequence::OnKilled(bool quietly) {
    for (Entry& entry : entries)
        if (entry.tween) entry.tween->Die(quietly);
}

float Sequence::NextEventTime(float from, float to) const {
    float next = to;
    const auto consider = [&](float time) {
        // Events within the epsilon of `from` are skipped, so PlayForward moves on with each step.
        // With a tween spanning 1 to 3 and a target of 5, the stops are 1, 3 and 5.
        if (time > from + tweenTimeEpsilon && time < next) next = time;
    };
    for (const Entry& entry : entries) {
        if (entry.tween) {
            const float begin = entry.start + entry.tween->delay;
            consider(begin);
            consider(begin + entry.tween->FullDuration());
        } else if (!entry.fired) {
            consider(entry.start);
        }
    }
    return next;
}

void Sequence::PlayForward(float to) {
    float cursor = innerTime;
    for (;;) {
        const float next = NextEventTime(cursor, to);
        for (Entry& entry : entries) {
            if (entry.tween) {
                PlayChild(entry, next);
            } else if (!entry.fired && entry.start <= next + tweenTimeEpsilon) {
                // Marked before the call, so the entry already counts as fired whatever the
                // callback does.
                entry.fired = true;
                if (entry.callback) entry.callback();
            }
            // A child or callback may kill the sequence, and the remaining entries must then stay
            // still.
            if (IsKilled()) return;
        }
        innerTime = next;
        if (next >= to) return;
        cursor = next;
    }
}

void Sequence::JumpInner(float to, bool resetCallbacks) {
    const auto jump = [&](Entry& entry) {
        if (entry.tween) JumpChild(entry, to);
    };
    // Backwards, later tweens go first, so that where two animate the same value the
    // earlier one has the last word, as it had when the playhead passed that way.
    if (to < innerTime)
        std::for_each(entries.rbegin(), entries.rend(), jump);
    else
        std::for_each(entries.begin(), entries.end(), jump);
    // A callback right at the target stays unfired. After a jump to 2, one at 1 counts as fired
    // while one at 2 still runs when play resumes.
    if (resetCallbacks)
        for (Entry& entry : entries)
            if (!entry.tween) entry.fired = entry.start < to - tweenTimeEpsilon;
    innerTime = to;
}

void Sequence::PlayChild(Entry& entry, float time) {
    Tween& child = *entry.tween;
    if (child.killed || child.complete) return;
    const float local = time - entry.start - child.delay;
    if (local < -tweenTimeEpsilon) return;
    const float target = std::clamp(local, 0.f, child.FullDuration());
    // A child not yet drawn goes on even with a target of 0, so that its first frame is shown;
    // otherwise only forward movement counts.
    if (child.drawn && target <= child.position) return;
    if (child.Advance(target - child.position, true)) child.FinishCompletion();
}

void Sequence::JumpChild(Entry& entry, float time) {
    Tween& child = *entry.tween;
    if (child.killed) return;
    const float local = time - entry.start - child.delay;
    // A child the playhead has not reached is left alone, so it does not write its start value
    // early. One already drawn goes on to JumpTo, which clamps the negative time to 0.
    if (local < 0 && !child.drawn) return;
    // Marks the end without FinishCompletion, so a jump does not run the child's onComplete.
    if (child.JumpTo(local)) child.MarkComplete();
}

} // namespace Engine
