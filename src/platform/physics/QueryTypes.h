#pragma once

#include "platform/math/Math.h"

namespace Engine {

class Collider;
class Rigidbody;
class Transform;

// A set of layers as bits: layer i is bit (1 << i).
using LayerMask = int;

inline constexpr LayerMask AllLayers = ~0;
// Everything but the layer "Ignore Raycast" (2), the default of ray casts.
inline constexpr LayerMask DefaultRaycastLayers = ~(1 << 2);

constexpr bool MaskContains(LayerMask mask, int layer) {
    return layer >= 0 && layer < 32 && ((static_cast<unsigned>(mask) >> layer) & 1u) != 0;
}

// Whether a query sees trigger colliders: as the world's setting says, never, or always.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};
    float distance = 0;

    Transform* transform() const;
    Rigidbody* rigidbody() const;
};

} // namespace Engine
