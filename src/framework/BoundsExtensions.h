#pragma once

#include "framework/Rect.h"

#include <glm/vec3.hpp>

namespace Zarel::Base::BoundsExtensions {

// The ground-plane footprint (x, z) of the axis-aligned bounds from min to max.
inline Rect RectXZ(const glm::vec3& min, const glm::vec3& max) {
    return Rect::MinMaxRect(min.x, min.z, max.x, max.z);
}

} // namespace Zarel::Base::BoundsExtensions
