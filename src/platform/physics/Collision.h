#pragma once

#include "platform/math/Math.h"

namespace Engine {

class Collider;
class Rigidbody;

// What a rigid body learns when it starts touching something: the other collider
// (and its body, null for a collider that stands still), one contact point, the
// contact normal pointing towards the receiving body, and the relative velocity.
struct Collision {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};
    Vector3 relativeVelocity{0, 0, 0};
};

} // namespace Engine
