/*
 * Parses hex colour text two digits at a time into the channels r, g, b and a, with TryFromHex
 * reporting failure and FromHex replacing it by logged white.
 */
#include "platform/curve/Color.h"

#include "platform/log/Log.h"

#include <string>

namespace Engine {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool TryReadChannel(std::string_view digits, float& channel) {
    const int high = HexDigit(digits[0]);
    const int low = HexDigit(digits[1]);
    if (high < 0 || low < 0) return false;
    // "80" reads as 8 * 16 + 0 = 128, which becomes about 0.502.
    channel = static_cast<float>(high * 16 + low) / 255.f;
    return true;
}

} // namespace

bool Color::TryFromHex(std::string_view hex, Color& color) {
    if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return false;
    // Starting from white leaves alpha at 1 when only six digits are given.
    Color parsed = White();
    float* channels[] = {&parsed.r, &parsed.g, &parsed.b, &parsed.a};
    for (std::size_t i = 0; i * 2 < hex.size(); ++i)
        if (!TryReadChannel(hex.substr(i * 2, 2), *channels[i])) return false;
    // Assigned last, so a failed parse leaves the caller's colour untouched.
    color = parsed;
    return true;
}

Color Color::FromHex(std::string_view hex) {
    Color color;
    if (TryFromHex(hex, color)) return color;
    Log::Error("Color: \"" + std::string(hex) + "\" is not a #rrggbb or #rrggbbaa colour");
    return White();
}

} // namespace Engine
