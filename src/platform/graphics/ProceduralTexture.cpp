#include "platform/graphics/ProceduralTexture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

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

} // namespace

std::optional<Image> ProceduralTexture(std::string_view name) {
    if (name == "cardboard") return Cardboard();
    return std::nullopt;
}

} // namespace Engine
