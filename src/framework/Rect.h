/*
 * Stores a rectangle as corner and size, and derives its far corner and center on request.
 */
#pragma once

#include <glm/vec2.hpp>

namespace Zarel::Base {

// An axis-aligned rectangle: corner (x, y) and size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    // Corners (2, 3) and (10, 8) give size 8 by 5; swapped corners would give a negative size.
    static Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    glm::vec2 Min() const { return {x, y}; }
    glm::vec2 Max() const { return {x + width, y + height}; }
    glm::vec2 Size() const { return {width, height}; }
    glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
};

} // namespace Zarel::Base
