#pragma once

#include "platform/tween/Tween.h"

#include <memory>
#include <vector>

namespace Engine {

// A timeline of tweens and callbacks played as one tween. The sequence owns what is
// laid out in it: nested tweens are moved out of the manager and only ever move when
// the sequence moves them. Its layout is fixed once it has begun playing or has been
// nested itself.
//
// While playing, the sequence walks its timeline from event to event (a nested tween
// starting or ending, a callback), so a long step still fires everything in time
// order, each callback once, with every tween in the state it has at that moment.
class Sequence final : public Tween {
public:
    explicit Sequence(TweenManager& owner);

    // Each answers false, and logs why, when the tween cannot be laid out: it is this
    // sequence, already nested, already playing, or from another manager.
    bool Append(Tween& tween);
    // At the start time of the tween last appended or inserted.
    bool Join(Tween& tween);
    bool Insert(float time, Tween& tween);
    void AppendCallback(TweenCallback callback);
    // A callback beyond the current end lengthens the timeline to reach it.
    void InsertCallback(float time, TweenCallback callback);
    void AppendInterval(float seconds);
    // Moves everything laid out so far later by `seconds`.
    void PrependInterval(float seconds);

protected:
    void Render(float loopTime, bool events) override;
    void OnLoopStart() override;
    void OnKilled(bool quietly) override;

private:
    struct Entry {
        float start = 0;
        std::unique_ptr<Tween> tween;
        TweenCallback callback;
        bool fired = false;
    };

    bool IsOpen(const char* operation) const;
    bool Adopt(float start, Tween& tween, const char* operation);
    void Lengthen(float end);
    float NextEventTime(float from, float to) const;
    void PlayForward(float to);
    void JumpInner(float to, bool resetCallbacks);
    void PlayChild(Entry& entry, float time);
    void JumpChild(Entry& entry, float time);

    std::vector<Entry> entries;
    float lastTweenStart = 0;
    float innerTime = 0;
};

} // namespace Engine
