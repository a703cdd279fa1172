/*
 * Compares this frame's casters and light with a stored copy, and replaces the copy on a mismatch.
 */
#include "platform/graphics/ShadowMapReuse.h"

#include <algorithm>

namespace Engine {

bool ShadowMapReuse::Same(const std::vector<DrawItem>& casters, const std::vector<Caster>& drawn) {
    // The four-iterator form also answers false when the counts differ. Order matters: the same
    // casters listed differently count as a change.
    return std::equal(casters.begin(), casters.end(), drawn.begin(), drawn.end(),
                      [](const DrawItem& item, const Caster& caster) {
                          return item.mesh == caster.mesh && item.model == caster.model;
                      });
}

bool ShadowMapReuse::StillHolds(const std::vector<DrawItem>& casters,
                                const Matrix4& lightViewProjection) {
    // After Forget, even an identical scene misses once.
    if (known && lightViewProjection == light && Same(casters, drawn)) return true;
    drawn.clear();
    for (const DrawItem& item : casters)
        drawn.push_back({item.mesh, item.model});
    light = lightViewProjection;
    known = true;
    return false;
}

} // namespace Engine
