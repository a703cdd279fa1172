/*
 * Holds a rectangle as corner and size, and derives its other corner, centre, hit test and scaled
 * copy from them.
 */
#pragma once

#include "platform/math/Math.h"

namespace Engine {

// An axis-aligned rectangle by its lower-left corner and size, y up.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    // The corners are not reordered, so a min beyond max gives a negative size.
    static Rect FromMinMax(const Vector2& min, const Vector2& max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }
    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Points on the edges count as inside.
    bool Contains(const Vector2& p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    // Scales the position too: {10, 20, 30, 40} by 2 gives {20, 40, 60, 80}.
    Rect Scaled(float factor) const {
        return {x * factor, y * factor, width * factor, height * factor};
    }
};

} // namespace Engine
