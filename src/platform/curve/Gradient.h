#pragma once

#include "platform/curve/Color.h"

#include <vector>

namespace Engine {

struct GradientColorKey {
    Color color;
    float time = 0;

    template <class V> void Reflect(V& v) {
        v("color", color);
        v("time", time);
    }
    friend constexpr bool operator==(const GradientColorKey&, const GradientColorKey&) = default;
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;

    template <class V> void Reflect(V& v) {
        v("alpha", alpha);
        v("time", time);
    }
    friend constexpr bool operator==(const GradientAlphaKey&, const GradientAlphaKey&) = default;
};

// Colour over normalised time: red, green and blue blend between colour keys, alpha
// between alpha keys, each held flat before its first and after its last key. With no
// keys of a kind the gradient reads white and opaque.
class Gradient {
public:
    Gradient() = default;
    Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);

    Color Evaluate(float time) const;

    const std::vector<GradientColorKey>& ColorKeys() const { return colorKeys; }
    const std::vector<GradientAlphaKey>& AlphaKeys() const { return alphaKeys; }
    void SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);

    template <class V> void Reflect(V& v) {
        v("colorKeys", colorKeys);
        v("alphaKeys", alphaKeys);
        SortKeys();
    }

    friend bool operator==(const Gradient&, const Gradient&) = default;

private:
    void SortKeys();

    std::vector<GradientColorKey> colorKeys;
    std::vector<GradientAlphaKey> alphaKeys;
};

} // namespace Engine
