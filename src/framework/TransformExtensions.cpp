#include "framework/TransformExtensions.h"

namespace Zarel::Base::TransformExtensions {

void SetLayerRecursive(Engine::Transform& transform, int layer) {
    transform.gameObject()->SetLayer(layer);
    for (Engine::Transform* child : transform.Children()) SetLayerRecursive(*child, layer);
}

void SetSortingLayerRecursive(Engine::Transform&, const std::string&) {
    // TODO: set the sorting layer of every mesh renderer once renderers exist; until
    // then nothing in the scene has a sorting layer to set.
}

void SetLocalScaleX(Engine::Transform& transform, float x) {
    Engine::Vector3 scale = transform.LocalScale();
    scale.x = x;
    transform.SetLocalScale(scale);
}

} // namespace Zarel::Base::TransformExtensions
