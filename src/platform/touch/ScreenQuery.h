#pragma once

#include "platform/math/Math.h"
#include "platform/physics/Collider.h"
#include "platform/physics/QueryTypes.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

#include <limits>

namespace Engine {

class Camera;

// What lies under a point of the screen: the nearest collider on the query's layers
// along the ray through the camera (the main camera unless one is set), and the
// component of a kind found from it.
class ScreenQuery {
public:
    enum class Search { GetComponent, GetComponentInParent, GetComponentInChildren };

    ScreenQuery() = default;
    explicit ScreenQuery(LayerMask queryLayers, Search how = Search::GetComponentInParent,
                         float maxDistance = std::numeric_limits<float>::infinity())
        : layers(queryLayers), search(how), distance(maxDistance) {}

    LayerMask layers = DefaultRaycastLayers;
    Search search = Search::GetComponentInParent;
    float distance = std::numeric_limits<float>::infinity();
    Ref<Camera> camera;

    Collider* QueryCollider(const Vector2& screen) const;
    template <class T> T* Query(const Vector2& screen) const;

    // The nearest collider under `screen`; null when nothing is hit or there is no camera.
    static Collider* Raycast(const Vector2& screen, LayerMask mask, const Camera* camera = nullptr,
                             float maxDistance = std::numeric_limits<float>::infinity(),
                             RaycastHit* hit = nullptr);
};

template <class T> T* ScreenQuery::Query(const Vector2& screen) const {
    Collider* hit = QueryCollider(screen);
    if (!hit) return nullptr;
    switch (search) {
    case Search::GetComponent:
        return hit->GetComponent<T>();
    case Search::GetComponentInParent:
        return hit->GetComponentInParent<T>();
    case Search::GetComponentInChildren:
        return hit->GetComponentInChildren<T>();
    }
    return nullptr;
}

} // namespace Engine
