/*
 * Records a path in a fixed ring and finds points a given distance back along it. AddPosition
 * stores each point with its path length so far, and GetPositionFromEnd walks from the newest slot
 * towards the oldest until two neighbours bracket the wanted length, then interpolates. Both rely
 * on the index of the newest slot and the filled flag to know which slots hold live points.
 */
#include "framework/Follow.h"

#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace Zarel::Base {

ENGINE_REGISTER_COMPONENT(Follow)

Follow::Follow() : ringPoints(1000) {}

void Follow::SetCapacity(int capacity) {
    if (capacity < 1) {
        Engine::Log::Error("a follow trail needs room for at least one point, not " +
                           std::to_string(capacity));
        return;
    }
    ringPoints.assign(static_cast<std::size_t>(capacity), FollowPoint{});
    Reset();
}

void Follow::Reset() {
    index = -1;
    filled = false;
}

void Follow::AddPosition(const glm::vec3& position) {
    const int next = (index + 1) % Capacity();
    float distance = 0;
    if (index >= 0) {
        const FollowPoint& newest = ringPoints[static_cast<std::size_t>(index)];
        distance = newest.distanceFromStart + glm::length(position - newest.position);
        // Coming back to slot 0 means every slot has been written, so from now on the oldest point
        // sits just after the newest.
        if (next == 0) filled = true;
    }
    ringPoints[static_cast<std::size_t>(next)] = {position, distance};
    index = next;
}

glm::vec3 Follow::GetPositionFromEnd(float distance) const {
    if (index < 0) return glm::vec3(0);
    const auto at = [&](int slot) -> const FollowPoint& {
        return ringPoints[static_cast<std::size_t>(slot)];
    };
    const float target = std::max(0.0f, at(index).distanceFromStart - distance);
    const int oldest = filled ? (index + 1) % Capacity() : 0;
    // With lengths 0, 3 and 5 and a distance of 3, the target is 2: the pair 3-5 is skipped and
    // the pair 0-3 gives t = 2/3.
    for (int newer = index; newer != oldest; newer = Older(newer)) {
        const int older = Older(newer);
        const FollowPoint& a = at(older);
        const FollowPoint& b = at(newer);
        // The oldest pair is never skipped; a target before it clamps t to 0 and yields the oldest
        // point.
        if (a.distanceFromStart > target && older != oldest) continue;
        // A position added twice in a row makes a segment of no length, which would divide by zero
        // below.
        if (b.distanceFromStart == a.distanceFromStart) return b.position;
        const float t =
            std::clamp((target - a.distanceFromStart) / (b.distanceFromStart - a.distanceFromStart),
                       0.0f, 1.0f);
        return glm::mix(a.position, b.position, t);
    }
    return at(index).position;
}

} // namespace Zarel::Base
