/*
 * Brings a mesh description into the ranges its shape allows and clears what the shape does not
 * use, so that descriptions of the same mesh can compare equal as cache keys.
 */
#include "platform/graphics/MeshDescriptor.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float SmallestSide = 1e-4f;

struct SegmentRange {
    int fallback, min, max;
};

SegmentRange SegmentsOf(MeshShape shape) {
    switch (shape) {
    case MeshShape::Box:
        return {1, 1, 1};
    case MeshShape::RoundedBox:
        return {3, 1, 16};
    case MeshShape::Cylinder:
        return {24, 3, 128};
    case MeshShape::Sphere:
        return {24, 4, 128};
    case MeshShape::Strip:
        return {16, 1, 256};
    }
    return {1, 1, 1};
}

// The sign is dropped: -2 gives 2, 0 gives 0.0001, and NaN or infinity gives 1.
float PositiveSide(float side) {
    const float magnitude = std::abs(side);
    return std::isfinite(magnitude) ? std::max(magnitude, SmallestSide) : 1.0f;
}

} // namespace

MeshDescriptor MeshDescriptor::Sanitized() const {
    MeshDescriptor out = *this;
    out.size = {PositiveSide(size.x), PositiveSide(size.y), PositiveSide(size.z)};
    const SegmentRange range = SegmentsOf(shape);
    // For a sphere, 0 gives 24, 2 gives 4 and 500 gives 128.
    out.segments = segments <= 0 ? range.fallback : std::clamp(segments, range.min, range.max);
    if (shape == MeshShape::RoundedBox) {
        // Measured on the cleaned sizes: for 2 x 1 x 4 the limit is 0.5, so a radius of 0.8
        // becomes 0.5.
        const float halfSmallest = 0.5f * std::min({out.size.x, out.size.y, out.size.z});
        out.radius = std::isfinite(radius) ? std::clamp(radius, 0.0f, halfSmallest) : 0.0f;
    } else {
        out.radius = 0; // unused: keep it out of the cache key
    }
    if (shape == MeshShape::Box) out.segments = 1;
    return out;
}

} // namespace Engine
