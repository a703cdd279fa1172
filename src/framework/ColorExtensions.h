#pragma once

#include <concepts>

namespace Zarel::Base {

// Any colour record with red, green, blue and alpha fields.
template <class C>
concept RgbaColor = requires(C color) {
    { color.r } -> std::convertible_to<float>;
    { color.g } -> std::convertible_to<float>;
    { color.b } -> std::convertible_to<float>;
    { color.a } -> std::convertible_to<float>;
};

namespace ColorExtensions {

// The colour's red, green and blue with another alpha.
template <RgbaColor C>
C MixWithAlpha(C color, float alpha) {
    color.a = alpha;
    return color;
}

template <RgbaColor C>
C MixWithAlpha(C color, const C& alphaSource) {
    return MixWithAlpha(color, alphaSource.a);
}

} // namespace ColorExtensions
} // namespace Zarel::Base
