#pragma once

#include <initializer_list>
#include <vector>

namespace Engine {

// One key of an AnimationCurve. Tangents are slopes (value per unit of time); an
// infinite tangent makes the segment on that side hold its left value (a stepped key).
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    constexpr Keyframe() = default;
    constexpr Keyframe(float atTime, float atValue, float in = 0, float out = 0)
        : time(atTime), value(atValue), inTangent(in), outTangent(out) {}

    template <class V> void Reflect(V& v) {
        v("time", time);
        v("value", value);
        v("inTangent", inTangent);
        v("outTangent", outTangent);
    }

    friend constexpr bool operator==(const Keyframe&, const Keyframe&) = default;
};

// A cubic Hermite spline through keys sorted by time. Before the first key it holds
// the first value, after the last key the last value; an empty curve reads 0.
class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keyframes);
    explicit AnimationCurve(std::vector<Keyframe> keyframes);

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd,
                                    float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    float Evaluate(float time) const;
    // The same curve evaluated in double precision, for numeric work (slopes over
    // microsecond steps) where float rounding would swamp the answer.
    double EvaluatePrecise(double time) const;

    const std::vector<Keyframe>& Keys() const { return keys; }
    const Keyframe& Key(int index) const { return keys.at(static_cast<std::size_t>(index)); }
    int Length() const { return static_cast<int>(keys.size()); }
    void SetKeys(std::vector<Keyframe> keyframes);
    // Inserts the key in time order and answers its index, or -1 (and changes nothing)
    // when a key already sits at that time.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    // Sets both tangents of a key to one slope. With weight 0 it is the slope of the chord
    // through the neighbouring keys; weight 1 follows the outgoing segment, -1 the
    // incoming one. End keys take the slope of their only segment.
    void SmoothTangents(int index, float weight);

    // Keys may arrive in any order from content; sorting after the visit keeps the
    // evaluation invariant whatever the visitor wrote.
    template <class V> void Reflect(V& v) {
        v("keys", keys);
        SortKeys();
    }

    friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

private:
    void SortKeys();

    std::vector<Keyframe> keys;
};

} // namespace Engine
