/*
 * Samples a colour over time from two separate key lists, one for colour and one for alpha. Blend
 * searches a list by halving, so it relies on time order. SetKeys therefore ends by sorting both
 * lists, and the constructor goes through it.
 */
#include "platform/curve/Gradient.h"

#include <algorithm>

namespace Engine {
namespace {

template <class Key> void SortByTime(std::vector<Key>& keys) {
    // Stable, so keys sharing a time keep their given order.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
}

// Blends a key's payload (its colour or its alpha) between the keys around `time`.
template <class Key, class Read> auto Blend(const std::vector<Key>& keys, float time, Read read) {
    // Written as a negation so that a NaN time also takes the first key.
    if (!(time > keys.front().time)) return read(keys.front());
    if (time >= keys.back().time) return read(keys.back());
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const Key& k) { return t < k.time; });
    // Here k0.time <= time < k1.time, so the divisor below is positive: keys at 0.5 and 1 with
    // time 0.6 give s = 0.2.
    const Key& k0 = *(next - 1);
    const Key& k1 = *next;
    const float s = (time - k0.time) / (k1.time - k0.time);
    return read(k0) + (read(k1) - read(k0)) * s;
}

} // namespace

Gradient::Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
    SetKeys(std::move(colors), std::move(alphas));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
    colorKeys = std::move(colors);
    alphaKeys = std::move(alphas);
    SortKeys();
}

Color Gradient::Evaluate(float time) const {
    Color color = Color::White();
    if (!colorKeys.empty())
        color = Blend(colorKeys, time, [](const GradientColorKey& k) { return k.color; });
    // Replaces the alpha blended from the colour keys, which therefore has no effect.
    color.a = alphaKeys.empty()
                  ? 1.f
                  : Blend(alphaKeys, time, [](const GradientAlphaKey& k) { return k.alpha; });
    return color;
}

void Gradient::SortKeys() {
    SortByTime(colorKeys);
    SortByTime(alphaKeys);
}

} // namespace Engine
