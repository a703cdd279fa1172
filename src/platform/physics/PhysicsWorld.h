#pragma once

#include "platform/camera/Ray.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ConvexHull.h"
#include "platform/physics/QueryState.h"
#include "platform/physics/QueryTypes.h"
#include "platform/physics/ShapeQueries.h"
#include "platform/scene/Runtime.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <glm/geometric.hpp>
#include <memory>
#include <vector>

namespace Engine {

class Dynamics;
class Rigidbody;
struct BodyProxy;

// The physics of one runtime: every enabled collider for the queries, and Bullet
// for the rigid bodies, stepped at the fixed 0.02 s. Queries take each collider's
// shape as it stands now (kept by the collider until its transform changes) and
// answer exactly (see ShapeQueries.h); Bullet is the dynamics only. Game code asks
// through the Physics facade.
class PhysicsWorld final : public EngineSystem {
public:
    explicit PhysicsWorld(Runtime& runtime);
    ~PhysicsWorld() override;

    // The world of the current runtime, made on first use.
    static PhysicsWorld& Current();

    Vector3 Gravity() const;
    void SetGravity(const Vector3& value);
    bool QueriesHitTriggers() const { return queriesHitTriggers; }
    void SetQueriesHitTriggers(bool value) { queriesHitTriggers = value; }
    // Bodies on these two layers pass through each other (queries are not affected).
    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    bool GetIgnoreLayerCollision(int a, int b) const;

    // Every collider on `mask` (triggers as `triggers` says) that interpenetrates
    // `query`, in registration order, until `visit` answers false.
    template <class Visit>
    void ForEachOverlap(const WorldShape& query, LayerMask mask, QueryTriggerInteraction triggers,
                        Visit&& visit);
    // The colliders the ray enters within `maxDistance`, in the order in which it enters
    // their bounds. `visit` answers how far the ray still needs to look (the farthest hit
    // it would still take, or below zero for none), and the colliders whose bounds begin
    // beyond that are not tested: the nearest hits need not test all that the ray passes.
    // The visit must not change the scene.
    template <class Visit>
    void ForEachRayHit(const Ray& ray, float maxDistance, LayerMask mask,
                       QueryTriggerInteraction triggers, Visit&& visit);
    // Every collider that `shape`, moved along `direction` up to `maxDistance`, meets.
    template <class Visit>
    void ForEachSweepHit(const WorldShape& shape, const Vector3& direction, float maxDistance,
                         LayerMask mask, QueryTriggerInteraction triggers, Visit&& visit);

    const std::vector<Collider*>& Colliders() const { return colliders; }
    // The state that the answers of queries on `mask` rest on.
    QueryState CurrentQueryState(LayerMask mask) const;

    void FixedStep(float dt) override;

    // Registration, by the components themselves.
    void AddCollider(Collider* collider);
    void RemoveCollider(Collider* collider);
    BodyProxy* AddBody(Rigidbody* body);
    void RemoveBody(Rigidbody* body);
    Dynamics& GetDynamics() { return *dynamics; }

private:
    template <class Visit>
    void ForEachCandidate(const Aabb& region, LayerMask mask, QueryTriggerInteraction triggers,
                          Visit&& visit);
    static bool ValidDirection(const Vector3& direction, const char* query);
    // The world box around a ray's first `maxDistance`; an endless ray still needs a
    // finite box to filter by.
    static Aabb RayRegion(const Vec3d& origin, const Vec3d& direction, float maxDistance);

    // A collider whose bounds the ray enters `enter` along it, waiting for its exact test.
    struct RayCandidate {
        double enter;
        Collider* collider;
        const WorldShape* shape;
    };

    // The world bounds of every collider's shape, in the order of `colliders`, as they
    // stood at one transform stamp and shape epoch. While nothing moves, a query tests
    // these packed boxes and reads only the colliders it may meet.
    struct PackedBounds {
        std::vector<Aabb> bounds;
        std::uint64_t transformStamp = 0;
        std::uint64_t shapeEpoch = 0;
        bool current = false; // cleared when a collider comes or goes
    };
    bool PackedBoundsHold() const;
    const std::vector<Aabb>& CurrentPackedBounds();

    std::vector<Collider*> colliders;
    // Counts the comings and goings of colliders on each layer, in every world: a query
    // on some layers answers the same whatever comes or goes on the others.
    static void CountMembershipChange(const Collider& collider);
    static inline std::array<std::uint64_t, 32> membership{};
    PackedBounds packed;
    // Kept between ray queries so that they do not allocate.
    std::vector<RayCandidate> rayCandidates;
    std::unique_ptr<Dynamics> dynamics;
    bool queriesHitTriggers = true;
};

template <class Visit>
void PhysicsWorld::ForEachCandidate(const Aabb& region, LayerMask mask,
                                    QueryTriggerInteraction triggers, Visit&& visit) {
    const bool seeTriggers = triggers == QueryTriggerInteraction::Collide ||
                             (triggers == QueryTriggerInteraction::UseGlobal && queriesHitTriggers);
    const std::vector<Aabb>& bounds = CurrentPackedBounds();
    // A visit that moves a transform or changes a shape leaves the packed bounds behind.
    bool boundsHold = true;
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        if (boundsHold && !region.Overlaps(bounds[i])) continue;
        Collider* c = colliders[i];
        if (!MaskContains(mask, c->Layer()) || (c->IsTrigger() && !seeTriggers)) continue;
        const WorldShape* shape = c->CurrentShape();
        if (!shape || !region.Overlaps(shape->bounds)) continue;
        if (!visit(c, *shape)) return;
        boundsHold = PackedBoundsHold();
    }
}

template <class Visit>
void PhysicsWorld::ForEachOverlap(const WorldShape& query, LayerMask mask,
                                  QueryTriggerInteraction triggers, Visit&& visit) {
    ForEachCandidate(query.bounds, mask, triggers, [&](Collider* c, const WorldShape& shape) {
        return !Narrowphase::Overlaps(query, shape) || visit(c);
    });
}

template <class Visit>
void PhysicsWorld::ForEachRayHit(const Ray& ray, float maxDistance, LayerMask mask,
                                 QueryTriggerInteraction triggers, Visit&& visit) {
    if (!ValidDirection(ray.direction, "ray cast") || !(maxDistance >= 0)) return;
    const Vec3d origin(ray.origin);
    const Vec3d direction = glm::normalize(Vec3d(ray.direction));
    // Taken out while in use, so that a query made during this one gets its own.
    std::vector<RayCandidate> candidates = std::move(rayCandidates);
    candidates.clear();
    ForEachCandidate(RayRegion(origin, direction, maxDistance), mask, triggers,
                     [&](Collider* c, const WorldShape& shape) {
                         const double enter = shape.bounds.RayEntry(origin, direction, maxDistance);
                         if (enter >= 0) candidates.push_back({enter, c, &shape});
                         return true;
                     });
    std::stable_sort(
        candidates.begin(), candidates.end(),
        [](const RayCandidate& a, const RayCandidate& b) { return a.enter < b.enter; });
    double reach = maxDistance;
    for (const RayCandidate& candidate : candidates) {
        if (candidate.enter > reach) break;
        Narrowphase::RayResult hit;
        if (!Narrowphase::Raycast(origin, direction, reach, *candidate.shape, hit)) continue;
        const Vec3d point = origin + direction * hit.distance;
        reach = std::min(reach,
                         visit(RaycastHit{candidate.collider, Vector3(point), Vector3(hit.normal),
                                          static_cast<float>(hit.distance)}));
        if (reach < 0) break;
    }
    rayCandidates = std::move(candidates);
}

template <class Visit>
void PhysicsWorld::ForEachSweepHit(const WorldShape& shape, const Vector3& direction,
                                   float maxDistance, LayerMask mask,
                                   QueryTriggerInteraction triggers, Visit&& visit) {
    if (!ValidDirection(direction, "shape cast") || !(maxDistance >= 0)) return;
    const Vec3d dir = glm::normalize(Vec3d(direction));
    const Vec3d travel = dir * std::min(static_cast<double>(maxDistance), 1e7);
    const Aabb swept = shape.bounds.Merged({shape.bounds.min + travel, shape.bounds.max + travel});
    ForEachCandidate(swept, mask, triggers, [&](Collider* c, const WorldShape& target) {
        Narrowphase::SweepResult hit;
        if (!Narrowphase::Sweep(shape, dir, maxDistance, target, hit)) return true;
        return visit(RaycastHit{c, Vector3(hit.point), Vector3(hit.normal),
                                static_cast<float>(hit.distance)});
    });
}

} // namespace Engine
