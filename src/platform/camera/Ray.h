/*
 * Holds an origin and a direction and finds points along them.
 */
#pragma once

#include "platform/math/Math.h"

namespace Engine {

struct Ray {
    Vector3 origin{0, 0, 0};
    Vector3 direction{0, 0, 1};
    // The distance is in world units only while the direction has unit length.
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace Engine
