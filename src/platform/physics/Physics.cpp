/*
 * Answers ray, box and capsule queries against the world of the current runtime by passing each
 * one to PhysicsWorld with a small visitor. A query method builds a shape or a source of hits,
 * then hands it to a collector that fits the form of the result: one hit, a caller's buffer, a new
 * list, or a yes or no. The visitor's return value steers the walk: overlaps stop on false, while
 * a ray shrinks its reach to the distance returned. Nothing is kept here between calls.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <limits>

namespace Engine {
namespace {

// Looked up at each call and not cached, so that a query follows a change of the current runtime.
PhysicsWorld& World() {
    return PhysicsWorld::Current();
}

WorldShape BoxShape(const Vector3& center, const Vector3& halfExtents,
                    const Quaternion& orientation) {
    // Normalized in double before the cast, since mat3_cast expects a unit quaternion; a length
    // other than 1 would distort the box axes.
    return WorldShape::Box(Vec3d(center),
                           Mat3d(glm::mat3_cast(glm::normalize(glm::dquat(orientation)))),
                           Vec3d(halfExtents));
}

WorldShape CapsuleShape(const Vector3& point0, const Vector3& point1, float radius) {
    return WorldShape::Capsule(Vec3d(point0), Vec3d(point1), radius);
}

// The three ways to take a query's overlaps: into a fixed buffer, into a new list,
// or only whether there is one.
int OverlapsInto(const WorldShape& query, std::span<Collider*> results, LayerMask mask,
                 QueryTriggerInteraction triggers) {
    std::size_t count = 0;
    // Without this, the first visit would write to results[0] before the size is tested.
    if (results.empty()) return 0;
    World().ForEachOverlap(query, mask, triggers, [&](Collider* c) {
        results[count++] = c;
        // Stops the walk on the write that fills the buffer: with room for two, the second visit
        // answers false. If more colliders overlap, those registered first are kept.
        return count < results.size();
    });
    return static_cast<int>(count);
}

std::vector<Collider*> AllOverlaps(const WorldShape& query, LayerMask mask,
                                   QueryTriggerInteraction triggers) {
    std::vector<Collider*> found;
    World().ForEachOverlap(query, mask, triggers, [&](Collider* c) {
        found.push_back(c);
        return true;
    });
    return found;
}

bool AnyOverlap(const WorldShape& query, LayerMask mask, QueryTriggerInteraction triggers) {
    bool found = false;
    World().ForEachOverlap(query, mask, triggers, [&](Collider*) {
        found = true;
        return false;
    });
    return found;
}

// The same three for ray and shape casts; `forEachHit` feeds every hit to a visitor,
// which answers how far a hit may still lie to matter (below zero: none), so that a ray
// can leave out what lies beyond.
template <class ForEachHit> bool NearestHit(ForEachHit&& forEachHit, RaycastHit& nearest) {
    bool found = false;
    forEachHit([&](const RaycastHit& hit) {
        // Strictly less, so the first of equally distant hits stays. `nearest` is not written when
        // nothing is hit.
        if (!found || hit.distance < nearest.distance) nearest = hit;
        found = true;
        return static_cast<double>(nearest.distance);
    });
    return found;
}

// Keeps the nearest hits in the buffer, nearest first; a full buffer drops the farthest.
template <class ForEachHit>
int NearestHits(ForEachHit&& forEachHit, std::span<RaycastHit> results) {
    std::size_t count = 0;
    // A buffer of size zero would count as full at once, and results[count - 1] would index before
    // its start.
    if (results.empty()) return 0;
    constexpr double Anywhere = std::numeric_limits<double>::infinity();
    forEachHit([&](const RaycastHit& hit) {
        if (count == results.size()) {
            // A tie with the farthest kept hit loses. Answering Anywhere does not widen a ray's
            // reach again, as ForEachRayHit takes the minimum of the old reach and this answer.
            if (hit.distance >= results[count - 1].distance) return Anywhere;
            --count;
        }
        std::size_t i = count++;
        // With two slots and hits at 5, 3 and 4, the buffer goes [5], [3, 5], [3, 4]. Only
        // strictly farther hits shift, so equal ones keep their order of arrival.
        for (; i > 0 && results[i - 1].distance > hit.distance; --i)
            results[i] = results[i - 1];
        results[i] = hit;
        // Only a full buffer may limit the ray; while a slot is free, even the farthest hit still
        // counts.
        return count == results.size() ? static_cast<double>(results[count - 1].distance)
                                       : Anywhere;
    });
    return static_cast<int>(count);
}

template <class ForEachHit> std::vector<RaycastHit> AllHits(ForEachHit&& forEachHit) {
    std::vector<RaycastHit> hits;
    forEachHit([&](const RaycastHit& hit) {
        hits.push_back(hit);
        return std::numeric_limits<double>::infinity();
    });
    // Needed for rays too: they arrive by where the bounds are entered, not by where the shape is
    // hit. A collider entered at 1 but hit at 5 comes before one entered at 2 and hit at 3.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance < b.distance;
    });
    return hits;
}

// A ray is tested nearest first, and stops where nothing further can matter.
auto RayHits(const Ray& ray, float maxDistance, LayerMask mask, QueryTriggerInteraction triggers) {
    // Captures copies, because the collector runs the closure after this function has returned.
    return [=](auto&& visit) { World().ForEachRayHit(ray, maxDistance, mask, triggers, visit); };
}

// A shape cast has no order to stop by: every hit is taken.
auto BoxCastHits(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                 const Quaternion& orientation, float maxDistance, LayerMask mask,
                 QueryTriggerInteraction triggers) {
    return [=, shape = BoxShape(center, halfExtents, orientation)](auto&& visit) {
        World().ForEachSweepHit(shape, direction, maxDistance, mask, triggers,
                                [&](const RaycastHit& hit) {
                                    // The reach that the visitor answers is dropped, and true
                                    // keeps the walk going. Ending at the first hit would give the
                                    // first in registration order, which need not be the nearest.
                                    visit(hit);
                                    return true;
                                });
    };
}

} // namespace

bool Physics::Raycast(const Ray& ray, float maxDistance, LayerMask mask, Triggers triggers) {
    // Filled and thrown away: this form too searches for the nearest hit rather than stopping at
    // the first.
    RaycastHit hit;
    return Raycast(ray, hit, maxDistance, mask, triggers);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask mask,
                      Triggers triggers) {
    return NearestHit(RayHits(ray, maxDistance, mask, triggers), hit);
}

int Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance,
                             LayerMask mask, Triggers triggers) {
    return NearestHits(RayHits(ray, maxDistance, mask, triggers), results);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask,
                                            Triggers triggers) {
    return AllHits(RayHits(ray, maxDistance, mask, triggers));
}

int Physics::OverlapBoxNonAlloc(const Vector3& center, const Vector3& halfExtents,
                                std::span<Collider*> results, const Quaternion& orientation,
                                LayerMask mask, Triggers triggers) {
    return OverlapsInto(BoxShape(center, halfExtents, orientation), results, mask, triggers);
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, LayerMask mask,
                                           Triggers triggers) {
    return AllOverlaps(BoxShape(center, halfExtents, orientation), mask, triggers);
}

bool Physics::CheckBox(const Vector3& center, const Vector3& halfExtents,
                       const Quaternion& orientation, LayerMask mask, Triggers triggers) {
    return AnyOverlap(BoxShape(center, halfExtents, orientation), mask, triggers);
}

bool Physics::BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                      RaycastHit& hit, const Quaternion& orientation, float maxDistance,
                      LayerMask mask, Triggers triggers) {
    return NearestHit(
        BoxCastHits(center, halfExtents, direction, orientation, maxDistance, mask, triggers), hit);
}

int Physics::BoxCastNonAlloc(const Vector3& center, const Vector3& halfExtents,
                             const Vector3& direction, std::span<RaycastHit> results,
                             const Quaternion& orientation, float maxDistance, LayerMask mask,
                             Triggers triggers) {
    // The buffer's size limits only what is kept; unlike a ray, a full buffer does not shorten the
    // cast.
    return NearestHits(
        BoxCastHits(center, halfExtents, direction, orientation, maxDistance, mask, triggers),
        results);
}

std::vector<RaycastHit> Physics::BoxCastAll(const Vector3& center, const Vector3& halfExtents,
                                            const Vector3& direction, const Quaternion& orientation,
                                            float maxDistance, LayerMask mask, Triggers triggers) {
    return AllHits(
        BoxCastHits(center, halfExtents, direction, orientation, maxDistance, mask, triggers));
}

int Physics::OverlapCapsuleNonAlloc(const Vector3& point0, const Vector3& point1, float radius,
                                    std::span<Collider*> results, LayerMask mask,
                                    Triggers triggers) {
    return OverlapsInto(CapsuleShape(point0, point1, radius), results, mask, triggers);
}

std::vector<Collider*> Physics::OverlapCapsule(const Vector3& point0, const Vector3& point1,
                                               float radius, LayerMask mask, Triggers triggers) {
    return AllOverlaps(CapsuleShape(point0, point1, radius), mask, triggers);
}

bool Physics::CheckCapsule(const Vector3& point0, const Vector3& point1, float radius,
                           LayerMask mask, Triggers triggers) {
    return AnyOverlap(CapsuleShape(point0, point1, radius), mask, triggers);
}

Vector3 Physics::Gravity() {
    return World().Gravity();
}

// This and the settings below belong to the current world, so the world of another runtime keeps
// its own.
void Physics::SetGravity(const Vector3& value) {
    World().SetGravity(value);
}

bool Physics::QueriesHitTriggers() {
    return World().QueriesHitTriggers();
}

void Physics::SetQueriesHitTriggers(bool value) {
    World().SetQueriesHitTriggers(value);
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    World().IgnoreLayerCollision(layerA, layerB, ignore);
}

QueryState Physics::CurrentQueryState(LayerMask mask) {
    return World().CurrentQueryState(mask);
}

} // namespace Engine
