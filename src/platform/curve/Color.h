#pragma once

#include <string_view>

namespace Engine {

// A linear RGBA colour with channels nominally in [0, 1]. Arithmetic is per channel and
// never clamps, so that tweens may overshoot and come back.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.f)
        : r(red), g(green), b(blue), a(alpha) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    // "#rrggbb" or "#rrggbbaa" (the '#' is optional, digits in either case). Content
    // with a malformed colour logs an error and reads white, which shows up on screen
    // without hiding anything.
    static Color FromHex(std::string_view hex);
    static bool TryFromHex(std::string_view hex, Color& color);

    static constexpr Color LerpUnclamped(const Color& from, const Color& to, float t) {
        return from + (to - from) * t;
    }
    static constexpr Color Lerp(const Color& from, const Color& to, float t) {
        return LerpUnclamped(from, to, t < 0 ? 0 : (t > 1 ? 1 : t));
    }

    template <class V> void Reflect(V& v) {
        v("r", r);
        v("g", g);
        v("b", b);
        v("a", a);
    }

    friend constexpr Color operator+(const Color& x, const Color& y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    friend constexpr Color operator-(const Color& x, const Color& y) {
        return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    }
    friend constexpr Color operator*(const Color& x, const Color& y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    friend constexpr Color operator*(const Color& x, float s) {
        return {x.r * s, x.g * s, x.b * s, x.a * s};
    }
    friend constexpr Color operator*(float s, const Color& x) { return x * s; }
    friend constexpr bool operator==(const Color&, const Color&) = default;
};

} // namespace Engine
