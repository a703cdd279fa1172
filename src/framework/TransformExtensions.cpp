/*
 * Applies layer and sorting layer settings to whole object trees, parent before children, and sets
 * one axis of a scale.
 */
#include "framework/TransformExtensions.h"

#include "platform/graphics/MeshRenderer.h"

namespace Zarel::Base::TransformExtensions {

void SetLayerRecursive(Engine::Transform& transform, int layer) {
    transform.gameObject()->SetLayer(layer);
    for (Engine::Transform* child : transform.Children())
        SetLayerRecursive(*child, layer);
}

void SetSortingLayerRecursive(Engine::Transform& transform, const std::string& sortingLayerName) {
    // Covers several renderers on one object; an object with none is passed over, but its children
    // are still visited.
    for (Engine::MeshRenderer* renderer :
         transform.gameObject()->GetComponents<Engine::MeshRenderer>())
        renderer->SetSortingLayerName(sortingLayerName);
    for (Engine::Transform* child : transform.Children())
        SetSortingLayerRecursive(*child, sortingLayerName);
}

void SetLocalScaleX(Engine::Transform& transform, float x) {
    // Edits a copy and writes it back, so y and z survive: (1, 2, 1) with x 3 becomes (3, 2, 1).
    Engine::Vector3 scale = transform.LocalScale();
    scale.x = x;
    transform.SetLocalScale(scale);
}

} // namespace Zarel::Base::TransformExtensions
