/*
 * Forwards box queries to the engine's physics by unpacking a Box into center, half extents and
 * rotation. The collider overloads first turn the collider into a world Box and then call the Box
 * overload of the same name, so the engine call for each query is written once. No state is kept,
 * so a collider's box is computed again on each call.
 */
#include "framework/PhysicsHelper.h"

#include "framework/BoxColliderExtensions.h"
#include "platform/physics/BoxCollider.h"

namespace Zarel::Base::PhysicsHelper {

using BoxColliderExtensions::GetWorldBox;
using Engine::Physics;

int OverlapBoxNonAlloc(const Box& box, std::span<Collider*> results, LayerMask mask,
                       Triggers triggers) {
    // The span carries its own length, so the engine learns the buffer's size without a separate
    // argument.
    return Physics::OverlapBoxNonAlloc(box.center, box.halfExtents, results, box.rotation, mask,
                                       triggers);
}

int OverlapBoxNonAlloc(const Engine::BoxCollider& collider, std::span<Collider*> results,
                       LayerMask mask, Triggers triggers) {
    // GetWorldBox yields a Box, so overload resolution picks the form above instead of recursing.
    // The collider's identity is lost here: nothing excludes it from its own results, and a caller
    // who minds must use the mask or filter them.
    return OverlapBoxNonAlloc(GetWorldBox(collider), results, mask, triggers);
}

std::vector<Collider*> OverlapBox(const Box& box, LayerMask mask, Triggers triggers) {
    // Same arguments as the buffer form but without the span, so rotation directly follows the
    // half extents.
    return Physics::OverlapBox(box.center, box.halfExtents, box.rotation, mask, triggers);
}

std::vector<Collider*> OverlapBox(const Engine::BoxCollider& collider, LayerMask mask,
                                  Triggers triggers) {
    return OverlapBox(GetWorldBox(collider), mask, triggers);
}

bool CheckBox(const Box& box, LayerMask mask, Triggers triggers) {
    return Physics::CheckBox(box.center, box.halfExtents, box.rotation, mask, triggers);
}

bool CheckBox(const Engine::BoxCollider& collider, LayerMask mask, Triggers triggers) {
    return CheckBox(GetWorldBox(collider), mask, triggers);
}

int BoxCastNonAlloc(const Box& box, const glm::vec3& direction, std::span<RaycastHit> results,
                    float distance, LayerMask mask, Triggers triggers) {
    // Direction and results come before the rotation in the engine's order, while this function
    // takes them after the whole box.
    return Physics::BoxCastNonAlloc(box.center, box.halfExtents, direction, results, box.rotation,
                                    distance, mask, triggers);
}

int BoxCastNonAlloc(const Engine::BoxCollider& collider, const glm::vec3& direction,
                    std::span<RaycastHit> results, float distance, LayerMask mask,
                    Triggers triggers) {
    // The box is taken once, at the moment of the call; the cast sweeps that copy, not the
    // collider.
    return BoxCastNonAlloc(GetWorldBox(collider), direction, results, distance, mask, triggers);
}

bool BoxCast(const Box& box, const glm::vec3& direction, RaycastHit& hit, float distance,
             LayerMask mask, Triggers triggers) {
    // The hit goes to the engine by reference; this wrapper neither resets nor checks it, so go by
    // the returned bool.
    return Physics::BoxCast(box.center, box.halfExtents, direction, hit, box.rotation, distance,
                            mask, triggers);
}

bool BoxCast(const Engine::BoxCollider& collider, const glm::vec3& direction, RaycastHit& hit,
             float distance, LayerMask mask, Triggers triggers) {
    return BoxCast(GetWorldBox(collider), direction, hit, distance, mask, triggers);
}

std::vector<RaycastHit> BoxCastAll(const Box& box, const glm::vec3& direction, float distance,
                                   LayerMask mask, Triggers triggers) {
    // With no results argument, rotation comes straight after direction, unlike in
    // BoxCastNonAlloc.
    return Physics::BoxCastAll(box.center, box.halfExtents, direction, box.rotation, distance, mask,
                               triggers);
}

std::vector<RaycastHit> BoxCastAll(const Engine::BoxCollider& collider, const glm::vec3& direction,
                                   float distance, LayerMask mask, Triggers triggers) {
    return BoxCastAll(GetWorldBox(collider), direction, distance, mask, triggers);
}

} // namespace Zarel::Base::PhysicsHelper
