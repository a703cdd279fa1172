/*
 * Declares overlap, check and cast queries in pairs, one for a Box and one for a BoxCollider. The
 * NonAlloc forms fill a span owned by the caller and return an int, the vector forms return their
 * own list, and CheckBox and BoxCast answer with a bool. Default masks differ: overlaps search
 * AllLayers, while checks and casts use DefaultRaycastLayers.
 */
#pragma once

#include "framework/OrientedBox.h"
#include "platform/physics/Physics.h"

#include <span>
#include <vector>

namespace Engine {
// A forward declaration is enough because colliders are only taken by reference here; the source
// file includes the full type to compute the world box.
class BoxCollider;
}

// The engine's box queries for an oriented box record, and for a box collider as
// its world box (see BoxColliderExtensions). Results, limits and defaults are the
// engine's: buffers are never written past their end.
namespace Zarel::Base::PhysicsHelper {

using Engine::Collider;
using Engine::LayerMask;
using Engine::RaycastHit;
using Triggers = Engine::QueryTriggerInteraction;
// Taken from the engine, so that the default cast distance here and the engine's own value cannot
// drift apart.
inline constexpr float Infinity = Engine::Physics::Infinity;

// The caller chooses the capacity through the span's size; use OverlapBox when no sensible upper
// limit is known.
int OverlapBoxNonAlloc(const Box& box, std::span<Collider*> results,
                       LayerMask mask = Engine::AllLayers, Triggers triggers = Triggers::UseGlobal);
int OverlapBoxNonAlloc(const Engine::BoxCollider& collider, std::span<Collider*> results,
                       LayerMask mask = Engine::AllLayers, Triggers triggers = Triggers::UseGlobal);

// Returns a new vector on each call; for a query repeated every frame, the span form lets the
// caller reuse one buffer.
std::vector<Collider*> OverlapBox(const Box& box, LayerMask mask = Engine::AllLayers,
                                  Triggers triggers = Triggers::UseGlobal);
std::vector<Collider*> OverlapBox(const Engine::BoxCollider& collider,
                                  LayerMask mask = Engine::AllLayers,
                                  Triggers triggers = Triggers::UseGlobal);

// Its default mask is not the one OverlapBox uses, so the two can disagree about the same box
// unless both are given the same mask.
bool CheckBox(const Box& box, LayerMask mask = Engine::DefaultRaycastLayers,
              Triggers triggers = Triggers::UseGlobal);
bool CheckBox(const Engine::BoxCollider& collider, LayerMask mask = Engine::DefaultRaycastLayers,
              Triggers triggers = Triggers::UseGlobal);

// Distance comes before the mask, so a call that sets a mask must also give a distance; pass
// Infinity to keep the default reach.
int BoxCastNonAlloc(const Box& box, const glm::vec3& direction, std::span<RaycastHit> results,
                    float distance = Infinity, LayerMask mask = Engine::DefaultRaycastLayers,
                    Triggers triggers = Triggers::UseGlobal);
int BoxCastNonAlloc(const Engine::BoxCollider& collider, const glm::vec3& direction,
                    std::span<RaycastHit> results, float distance = Infinity,
                    LayerMask mask = Engine::DefaultRaycastLayers,
                    Triggers triggers = Triggers::UseGlobal);

// The hit is an output parameter and has no default, so callers who need only the answer must
// still supply one.
bool BoxCast(const Box& box, const glm::vec3& direction, RaycastHit& hit, float distance = Infinity,
             LayerMask mask = Engine::DefaultRaycastLayers,
             Triggers triggers = Triggers::UseGlobal);
bool BoxCast(const Engine::BoxCollider& collider, const glm::vec3& direction, RaycastHit& hit,
             float distance = Infinity, LayerMask mask = Engine::DefaultRaycastLayers,
             Triggers triggers = Triggers::UseGlobal);

// Takes no buffer, so distance follows direction directly; switching a call from BoxCastNonAlloc
// means dropping the span.
std::vector<RaycastHit> BoxCastAll(const Box& box, const glm::vec3& direction,
                                   float distance = Infinity,
                                   LayerMask mask = Engine::DefaultRaycastLayers,
                                   Triggers triggers = Triggers::UseGlobal);
std::vector<RaycastHit> BoxCastAll(const Engine::BoxCollider& collider, const glm::vec3& direction,
                                   float distance = Infinity,
                                   LayerMask mask = Engine::DefaultRaycastLayers,
                                   Triggers triggers = Triggers::UseGlobal);

} // namespace Zarel::Base::PhysicsHelper
