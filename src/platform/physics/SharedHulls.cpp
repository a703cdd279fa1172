#include "platform/physics/SharedHulls.h"

#include <algorithm>
#include <functional>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace Engine::SharedHulls {

namespace {

struct Entry {
    std::vector<Vector3> points;
    std::weak_ptr<const ConvexHull> hull;
};

// Keyed by a hash of the points; the points themselves are compared on a match.
struct Cache {
    std::mutex mutex;
    std::unordered_multimap<std::size_t, Entry> entries;
    std::size_t insertsSinceSweep = 0;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

std::size_t HashOf(std::span<const Vector3> points) {
    std::size_t hash = points.size();
    const std::hash<float> hashFloat;
    for (const Vector3& p : points)
        for (int i = 0; i < 3; ++i)
            hash ^= hashFloat(p[i]) + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
    return hash;
}

bool SamePoints(const std::vector<Vector3>& a, std::span<const Vector3> b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

// Entries whose hull no collider holds any more are dropped now and then, so the
// cache stays as large as the set of meshes in use.
void SweepExpired(Cache& cache) {
    if (++cache.insertsSinceSweep < 256) return;
    cache.insertsSinceSweep = 0;
    std::erase_if(cache.entries, [](const auto& item) { return item.second.hull.expired(); });
}

} // namespace

std::shared_ptr<const ConvexHull> Of(std::span<const Vector3> points) {
    Cache& cache = TheCache();
    const std::size_t hash = HashOf(points);
    std::lock_guard lock(cache.mutex);
    auto [first, last] = cache.entries.equal_range(hash);
    for (auto it = first; it != last; ++it) {
        if (!SamePoints(it->second.points, points)) continue;
        if (std::shared_ptr<const ConvexHull> held = it->second.hull.lock()) return held;
        cache.entries.erase(it);
        break;
    }
    auto hull = std::make_shared<ConvexHull>();
    hull->Build(points);
    SweepExpired(cache);
    cache.entries.emplace(hash, Entry{{points.begin(), points.end()}, hull});
    return hull;
}

std::size_t LiveCount() {
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    return static_cast<std::size_t>(
        std::count_if(cache.entries.begin(), cache.entries.end(),
                      [](const auto& item) { return !item.second.hull.expired(); }));
}

} // namespace Engine::SharedHulls
