#pragma once

#include "platform/scene/Component.h"

#include <glm/vec3.hpp>
#include <vector>

namespace Zarel::Base {

struct FollowPoint {
    glm::vec3 position{0.0f};
    float distanceFromStart = 0; // path length from the first point
};

// A trail of the most recent positions, kept in a ring, that can be walked back by
// distance along the path.
class Follow final : public Engine::Component {
    ENGINE_TYPE(Follow)
public:
    Follow();
    template <class V> void Reflect(V& v) { Component::Reflect(v); }

    int Capacity() const { return static_cast<int>(ringPoints.size()); }
    // A new capacity empties the trail.
    void SetCapacity(int capacity);
    int Index() const { return index; }
    bool Filled() const { return filled; }
    const std::vector<FollowPoint>& RingPoints() const { return ringPoints; }

    void Reset();
    void AddPosition(const glm::vec3& position);
    // The point `distance` back along the trail from the newest one; the oldest
    // point kept when the trail is shorter; (0, 0, 0) for an empty trail.
    glm::vec3 GetPositionFromEnd(float distance) const;

private:
    int Older(int slot) const { return (slot - 1 + Capacity()) % Capacity(); }

    std::vector<FollowPoint> ringPoints;
    int index = -1;
    bool filled = false;
};

} // namespace Zarel::Base
