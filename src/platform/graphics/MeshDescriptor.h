#pragma once

#include "platform/math/Math.h"
#include "platform/reflect/EnumNames.h"

#include <tuple>

namespace Engine {

enum class MeshShape { Box, RoundedBox, Cylinder, Sphere, Strip };

ENGINE_ENUM_NAMES(MeshShape, {"box", MeshShape::Box}, {"rounded_box", MeshShape::RoundedBox},
                  {"cylinder", MeshShape::Cylinder}, {"sphere", MeshShape::Sphere},
                  {"strip", MeshShape::Strip})

// What procedural mesh a renderer shows. Every shape is centred on the origin and
// spans `size` (a cylinder stands along y; a strip runs along z and is cut into
// `segments` pieces so that a bend deformer has vertices to move).
// `segments` 0 picks the shape's own default: corner steps of a rounded box, sides of
// a cylinder, longitude steps of a sphere, pieces of a strip.
struct MeshDescriptor {
    MeshShape shape = MeshShape::Box;
    Vector3 size{1, 1, 1};
    float radius = 0.05f; // corner radius of a rounded box
    int segments = 0;

    // The same mesh with every parameter in its valid range: sizes positive, the radius
    // within half the smallest side, segments within what a phone can afford.
    MeshDescriptor Sanitized() const;

    friend bool operator==(const MeshDescriptor& a, const MeshDescriptor& b) {
        return a.Key() == b.Key();
    }
    friend bool operator<(const MeshDescriptor& a, const MeshDescriptor& b) {
        return a.Key() < b.Key();
    }

private:
    std::tuple<MeshShape, float, float, float, float, int> Key() const {
        return {shape, size.x, size.y, size.z, radius, segments};
    }
};

} // namespace Engine
