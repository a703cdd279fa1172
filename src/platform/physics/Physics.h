#pragma once

#include "platform/camera/Ray.h"
#include "platform/math/Math.h"
#include "platform/physics/QueryState.h"
#include "platform/physics/QueryTypes.h"

#include <limits>
#include <span>
#include <vector>

namespace Engine {

// The physics queries of the current runtime's world. Every query filters by layer
// mask and trigger handling, sees every collider where its transform stands now (a
// collider keeps its world shape until a transform above it changes), and answers
// exactly (see ShapeQueries.h for what "exactly" means for touching cardboard). The
// NonAlloc forms write into the caller's buffer, never past its end, allocate nothing,
// and answer how many they wrote; ray and shape casts keep the nearest hits, nearest
// first.
class Physics {
public:
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    using Triggers = QueryTriggerInteraction;

    static bool Raycast(const Ray& ray, float maxDistance = Infinity,
                        LayerMask mask = DefaultRaycastLayers,
                        Triggers triggers = Triggers::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                        LayerMask mask = DefaultRaycastLayers,
                        Triggers triggers = Triggers::UseGlobal);
    static int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results,
                               float maxDistance = Infinity, LayerMask mask = DefaultRaycastLayers,
                               Triggers triggers = Triggers::UseGlobal);
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                              LayerMask mask = DefaultRaycastLayers,
                                              Triggers triggers = Triggers::UseGlobal);

    static int OverlapBoxNonAlloc(const Vector3& center, const Vector3& halfExtents,
                                  std::span<Collider*> results,
                                  const Quaternion& orientation = IdentityRotation(),
                                  LayerMask mask = AllLayers,
                                  Triggers triggers = Triggers::UseGlobal);
    static std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                             const Quaternion& orientation = IdentityRotation(),
                                             LayerMask mask = AllLayers,
                                             Triggers triggers = Triggers::UseGlobal);
    static bool CheckBox(const Vector3& center, const Vector3& halfExtents,
                         const Quaternion& orientation = IdentityRotation(),
                         LayerMask mask = DefaultRaycastLayers,
                         Triggers triggers = Triggers::UseGlobal);

    // A box that starts overlapping a collider hits it at distance 0, with the
    // normal against the direction and the point (0, 0, 0).
    static bool BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                        RaycastHit& hit, const Quaternion& orientation = IdentityRotation(),
                        float maxDistance = Infinity, LayerMask mask = DefaultRaycastLayers,
                        Triggers triggers = Triggers::UseGlobal);
    static int BoxCastNonAlloc(const Vector3& center, const Vector3& halfExtents,
                               const Vector3& direction, std::span<RaycastHit> results,
                               const Quaternion& orientation = IdentityRotation(),
                               float maxDistance = Infinity, LayerMask mask = DefaultRaycastLayers,
                               Triggers triggers = Triggers::UseGlobal);
    static std::vector<RaycastHit>
    BoxCastAll(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
               const Quaternion& orientation = IdentityRotation(), float maxDistance = Infinity,
               LayerMask mask = DefaultRaycastLayers, Triggers triggers = Triggers::UseGlobal);

    // Capsules between the centres of their two end spheres.
    static int OverlapCapsuleNonAlloc(const Vector3& point0, const Vector3& point1, float radius,
                                      std::span<Collider*> results, LayerMask mask = AllLayers,
                                      Triggers triggers = Triggers::UseGlobal);
    static std::vector<Collider*> OverlapCapsule(const Vector3& point0, const Vector3& point1,
                                                 float radius, LayerMask mask = AllLayers,
                                                 Triggers triggers = Triggers::UseGlobal);
    static bool CheckCapsule(const Vector3& point0, const Vector3& point1, float radius,
                             LayerMask mask = DefaultRaycastLayers,
                             Triggers triggers = Triggers::UseGlobal);

    static Vector3 Gravity();
    static void SetGravity(const Vector3& value);
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    // The current world's state as queries on `mask` see it.
    static QueryState CurrentQueryState(LayerMask mask);
};

} // namespace Engine
