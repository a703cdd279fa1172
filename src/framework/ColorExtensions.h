#pragma once

#include "platform/math/Math.h"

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
template <RgbaColor C> C MixWithAlpha(C color, float alpha) {
    color.a = alpha;
    return color;
}

template <RgbaColor C> C MixWithAlpha(C color, const C& alphaSource) {
    return MixWithAlpha(color, alphaSource.a);
}

// For the engine's colour slots (materials, cameras, the canvas), which take vectors.
template <RgbaColor C> Engine::Vector4 ToVector4(const C& color) {
    return {color.r, color.g, color.b, color.a};
}

} // namespace ColorExtensions
} // namespace Zarel::Base
