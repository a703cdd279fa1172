/*
 * Keeps one picture as tightly packed bytes, addressed by column and row through Pixel.
 */
#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

// Eight-bit RGBA pixels, the top row first (as image files store them).
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    Image() = default;
    // The sides are widened before multiplying, which keeps the byte count out of int arithmetic;
    // a 2 by 3 image gets 24 zero bytes.
    Image(int w, int h)
        : width(w), height(h),
          rgba(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 0) {}

    bool Empty() const { return width <= 0 || height <= 0; }
    // Needs 0 <= x < width and 0 <= y < height. With width 10, (3, 2) starts at byte 92.
    const std::uint8_t* Pixel(int x, int y) const {
        return &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)) *
                     4];
    }
    std::uint8_t* Pixel(int x, int y) {
        return &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)) *
                     4];
    }
};

} // namespace Engine
