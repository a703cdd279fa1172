/*
 * Evaluates a curve as one cubic per pair of neighbouring keys, found by binary search. That
 * search needs the keys sorted by time, so the constructors and SetKeys() sort, and AddKey()
 * inserts in place. The float and double evaluations share one template and differ only in the
 * type they compute with.
 */
#include "platform/curve/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

bool EarlierKey(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

// Unit Hermite basis on one segment; tangents are scaled by the segment's length
// because keys store slopes per unit of time.
template <class Real> Real HermiteSegment(const Keyframe& k0, const Keyframe& k1, Real time) {
    // EvaluateKeys() passes a pair with k0.time <= time < k1.time, so the span is above zero.
    const Real span = Real(k1.time) - Real(k0.time);
    const Real s = (time - Real(k0.time)) / span;
    const Real m0 = Real(k0.outTangent) * span;
    const Real m1 = Real(k1.inTangent) * span;
    const Real s2 = s * s;
    const Real s3 = s2 * s;
    // From value 0 at time 0 to value 10 at time 2 with flat tangents, time 0.5 gives s = 0.25, a
    // weight of 0.15625 for the second key, and the value 1.5625.
    return (2 * s3 - 3 * s2 + 1) * Real(k0.value) + (s3 - 2 * s2 + s) * m0 +
           (-2 * s3 + 3 * s2) * Real(k1.value) + (s3 - s2) * m1;
}

template <class Real> Real EvaluateKeys(const std::vector<Keyframe>& keys, Real time) {
    if (keys.empty()) return 0;
    // Written as "not after" so that NaN reads the first value instead of indexing past the end.
    if (!(time > Real(keys.front().time))) return Real(keys.front().value);
    if (time >= Real(keys.back().time)) return Real(keys.back().value);
    // The two tests above put the time strictly inside the keys, so the result is neither the
    // beginning nor the end and both neighbours exist. Where inner keys share a time, k0 is the
    // last of them.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](Real t, const Keyframe& k) { return t < Real(k.time); });
    const Keyframe& k1 = *next;
    const Keyframe& k0 = *(next - 1);
    // Must come before the cubic, where an infinite tangent would give infinity or NaN. The value
    // jumps once the time reaches k1.
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return Real(k0.value);
    return HermiteSegment(k0, k1, time);
}

// Keys sharing a time (possible in authored content) get a flat slope, not infinity.
float Slope(float time0, float value0, float time1, float value1) {
    const float span = time1 - time0;
    return span != 0 ? (value1 - value0) / span : 0.f;
}

float Slope(const Keyframe& from, const Keyframe& to) {
    return Slope(from.time, from.value, to.time, to.value);
}

} // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keyframes) : keys(keyframes) {
    SortKeys();
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keyframes) : keys(std::move(keyframes)) {
    SortKeys();
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd,
                                      float valueEnd) {
    // A single key stands for an empty time range, rather than two keys at the same time.
    if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, valueStart)};
    const float slope = Slope(timeStart, valueStart, timeEnd, valueEnd);
    // When both tangents equal the slope between the keys, the cubic becomes a straight line.
    return AnimationCurve{Keyframe(timeStart, valueStart, slope, slope),
                          Keyframe(timeEnd, valueEnd, slope, slope)};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd,
                                         float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, valueStart)};
    // Keyframe's default tangents are 0, which gives the flat start and end.
    return AnimationCurve{Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    // Equal values with flat tangents make the cubic constant.
    return EaseInOut(timeStart, value, timeEnd, value);
}

float AnimationCurve::Evaluate(float time) const {
    return EvaluateKeys(keys, time);
}

double AnimationCurve::EvaluatePrecise(double time) const {
    return EvaluateKeys(keys, time);
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keyframes) {
    keys = std::move(keyframes);
    SortKeys();
}

int AnimationCurve::AddKey(const Keyframe& key) {
    const auto at = std::lower_bound(keys.begin(), keys.end(), key, EarlierKey);
    // The search finds the first key not earlier than the new one, so a key at the same time can
    // only be here. Times are compared exactly.
    if (at != keys.end() && at->time == key.time) return -1;
    const auto inserted = keys.insert(at, key);
    return static_cast<int>(inserted - keys.begin());
}

void AnimationCurve::SmoothTangents(int index, float weight) {
    // An index out of range is ignored.
    if (index < 0 || index >= Length()) return;
    const std::size_t i = static_cast<std::size_t>(index);
    Keyframe& key = keys[i];
    if (keys.size() == 1) {
        key.inTangent = key.outTangent = 0;
        return;
    }
    float tangent;
    if (i == 0) {
        tangent = Slope(key, keys[1]);
    } else if (i + 1 == keys.size()) {
        tangent = Slope(keys[i - 1], key);
    } else {
        const Keyframe& prev = keys[i - 1];
        const Keyframe& next = keys[i + 1];
        const float chord = Slope(prev, next);
        // For keys (0,0), (1,0) and (2,4), the middle key has chord 2, outgoing slope 4 and
        // incoming slope 0. Weight 0.5 gives a tangent of 3, and -0.5 gives 1.
        const float side = weight >= 0 ? Slope(key, next) : Slope(prev, key);
        // Weights beyond 1 or -1 act like 1 or -1.
        const float bias = std::min(std::abs(weight), 1.f);
        tangent = chord + (side - chord) * bias;
    }
    key.inTangent = key.outTangent = tangent;
}

void AnimationCurve::SortKeys() {
    // Stable, so keys sharing a time keep their given order, which decides the value read there.
    std::stable_sort(keys.begin(), keys.end(), EarlierKey);
}

} // namespace Engine
