#include "platform/graphics/ProceduralTexture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

namespace Engine {
namespace {

constexpr int Size = 256;

float Hash(int x, int y) {
    std::uint32_t h =
        static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFF) / 65535.0f;
}

// Smooth value noise that wraps every `period` cells, so the texture tiles.
float Noise(float x, float y, int period) {
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    auto at = [period](int i, int j) {
        return Hash(((i % period) + period) % period, ((j % period) + period) % period);
    };
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const float top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
    const float bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
    return top + (bottom - top) * sy;
}

// Paper fibres run mostly one way, with the faint ridges of the corrugation under them.
Image Cardboard() {
    Image image(Size, Size);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            const float u = static_cast<float>(x), v = static_cast<float>(y);
            const float fibres =
                0.6f * Noise(u / 16, v / 2, Size / 16) + 0.4f * Noise(u / 4, v / 1.5f, Size / 4);
            const float blotches = Noise(u / 64, v / 64, Size / 64);
            const float ridges = 0.5f + 0.5f * std::sin(v * 2 * 3.14159265f / 16);
            const float shade = 0.9f + 0.05f * fibres + 0.035f * blotches + 0.015f * ridges;
            std::uint8_t* p = image.Pixel(x, y);
            p[0] = static_cast<std::uint8_t>(std::clamp(shade * 255.0f, 0.0f, 255.0f));
            p[1] = static_cast<std::uint8_t>(std::clamp((shade - 0.01f) * 255.0f, 0.0f, 255.0f));
            p[2] = static_cast<std::uint8_t>(std::clamp((shade - 0.03f) * 255.0f, 0.0f, 255.0f));
            p[3] = 255;
        }
    return image;
}

Image Grey(const std::function<float(float u, float v)>& shadeAt) {
    Image image(Size, Size);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            const float shade = shadeAt((static_cast<float>(x) + 0.5f) / Size,
                                        (static_cast<float>(y) + 0.5f) / Size);
            std::uint8_t* p = image.Pixel(x, y);
            p[0] = p[1] = p[2] =
                static_cast<std::uint8_t>(std::clamp(shade * 255.0f, 0.0f, 255.0f));
            p[3] = 255;
        }
    return image;
}

// Packing tape: fine streaks along its length (the strip's u) and a brighter lip at
// both edges (across, v), where the film catches the light.
Image Tape() {
    return Grey([](float u, float v) {
        const float streaks = Noise(u * 2, v * 96, 96) * 0.6f + Noise(u * 4, v * 40, 40) * 0.4f;
        const float edge = std::max(0.0f, 1.0f - std::min(v, 1.0f - v) / 0.08f);
        return 0.9f + 0.05f * streaks + 0.05f * edge;
    });
}

// A printed label: a plain middle inside a thin darker frame line, and a slightly
// duller margin outside it.
Image Sticker() {
    return Grey([](float u, float v) {
        const float inset = std::min(std::min(u, 1.0f - u), std::min(v, 1.0f - v));
        const float line = std::abs(inset - 0.11f) < 0.018f ? 1.0f : 0.0f;
        return (inset < 0.11f ? 0.95f : 1.0f) - 0.22f * line;
    });
}

// The floor is a stage: a pool of light in the middle of the disc (where the boxes
// stand) that dims towards its rim, with a faint mottling so that it reads as a surface.
Image Floor() {
    return Grey([](float u, float v) {
        const float r = 2 * std::hypot(u - 0.5f, v - 0.5f);
        const float t = std::clamp((r - 0.04f) / 0.22f, 0.0f, 1.0f);
        return 1.0f - 0.2f * t * t * (3 - 2 * t) - 0.02f * Noise(u * 32, v * 32, 32);
    });
}

// Printed cardboard for tear strips: the plain board with a dashed cut line near each
// long edge.
Image CardboardPrint() {
    Image image = Cardboard();
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / Size;
            const float v = (static_cast<float>(y) + 0.5f) / Size;
            const bool onLine = std::abs(std::min(v, 1.0f - v) - 0.14f) < 0.025f;
            if (!onLine || std::fmod(u * 12, 1.0f) > 0.6f) continue;
            std::uint8_t* p = image.Pixel(x, y);
            for (int c = 0; c < 3; ++c)
                p[c] = static_cast<std::uint8_t>(p[c] * 0.72f);
        }
    return image;
}

} // namespace

std::optional<Image> ProceduralTexture(std::string_view name) {
    if (name == "cardboard_print") return CardboardPrint();
    if (name == "tape") return Tape();
    if (name == "sticker") return Sticker();
    if (name == "cardboard") return Cardboard();
    if (name == "floor") return Floor();
    return std::nullopt;
}

} // namespace Engine
