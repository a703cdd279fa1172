/*
 * Forwards handle calls to the tween or sequence behind them, looking the pointer up again through
 * Get each time, so nothing is reached once the shared status reads inactive. Queries then answer
 * false or zero, and commands are dropped. Sequence building finds its target through Timeline;
 * adding a tween also passes through Lay, which needs both sides active, while callbacks and
 * intervals need only the sequence.
 */
#include "platform/tween/TweenHandle.h"

#include "platform/log/Log.h"

#include <string>

namespace Engine {

bool TweenHandleBase::IsPlaying() const {
    const Tween* t = Get();
    return t && t->IsPlaying();
}

float TweenHandleBase::Elapsed() const {
    const Tween* t = Get();
    // Zero also stands for an inactive handle, so this value alone cannot tell a dead tween from
    // one at its start.
    return t ? t->Elapsed() : 0.f;
}

float TweenHandleBase::Duration() const {
    const Tween* t = Get();
    return t ? t->Duration() : 0.f;
}

int TweenHandleBase::CompletedLoops() const {
    const Tween* t = Get();
    return t ? t->CompletedLoops() : 0;
}

void TweenHandleBase::Rewind() {
    if (Tween* t = Get()) t->Rewind();
}

void TweenHandleBase::Restart() {
    if (Tween* t = Get()) t->Restart();
}

void TweenHandleBase::Complete() {
    if (Tween* t = Get()) t->Complete();
}

void TweenHandleBase::Kill(bool complete) {
    if (Tween* t = Get()) t->Kill(complete);
}

void TweenHandleBase::Goto(float time, bool andPlay) {
    if (Tween* t = Get()) t->Goto(time, andPlay);
}

// Calls place only when both the sequence and the tween are active. An active tween given to a
// dead sequence is left untouched with a warning, a dead tween on an active sequence is logged as
// an error, and two dead sides pass without a log.
template <class F>
SequenceHandle& SequenceHandle::Lay(const char* operation, const TweenHandleBase& child,
                                    F&& place) {
    Sequence* sequence = Timeline();
    Tween* tween = child.Get();
    if (!sequence) {
        if (tween)
            Log::Warning(std::string("Sequence: ") + operation +
                         " on a sequence that is no longer active; the tween plays on its own");
    } else if (!tween) {
        Log::Error(std::string("Sequence: ") + operation + " of a tween that is no longer active");
    } else {
        place(*sequence, *tween);
    }
    return *this;
}

SequenceHandle& SequenceHandle::Append(const TweenHandleBase& tween) {
    return Lay("Append", tween, [](Sequence& s, Tween& t) { s.Append(t); });
}

SequenceHandle& SequenceHandle::Join(const TweenHandleBase& tween) {
    return Lay("Join", tween, [](Sequence& s, Tween& t) { s.Join(t); });
}

SequenceHandle& SequenceHandle::Insert(float time, const TweenHandleBase& tween) {
    return Lay("Insert", tween, [time](Sequence& s, Tween& t) { s.Insert(time, t); });
}

// Unlike Lay, this drops its argument without a log when the sequence is inactive.
SequenceHandle& SequenceHandle::AppendCallback(TweenCallback callback) {
    if (Sequence* sequence = Timeline()) sequence->AppendCallback(std::move(callback));
    return *this;
}

SequenceHandle& SequenceHandle::InsertCallback(float time, TweenCallback callback) {
    if (Sequence* sequence = Timeline()) sequence->InsertCallback(time, std::move(callback));
    return *this;
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
    if (Sequence* sequence = Timeline()) sequence->AppendInterval(seconds);
    return *this;
}

SequenceHandle& SequenceHandle::PrependInterval(float seconds) {
    if (Sequence* sequence = Timeline()) sequence->PrependInterval(seconds);
    return *this;
}

Sequence* SequenceHandle::Timeline() const {
    return static_cast<Sequence*>(Get());
}

} // namespace Engine
