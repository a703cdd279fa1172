#pragma once

#include "platform/scene/GameObject.h"

#include <string>
#include <string_view>

namespace Zarel::Base::TransformExtensions {

// The object and then, depth first, every descendant.
void SetLayerRecursive(Engine::Transform& transform, int layer);
// Every mesh renderer on the object and, depth first, its descendants, inactive ones too.
void SetSortingLayerRecursive(Engine::Transform& transform, const std::string& sortingLayerName);
// Only the x of the local scale.
void SetLocalScaleX(Engine::Transform& transform, float x);

// The component of kind T on the child found by name, or by a path of names
// separated by '/'; null when there is no such child or component.
template <class T> T* Find(const Engine::Transform& transform, std::string_view path) {
    const Engine::Transform* child = transform.Find(path);
    return child ? child->gameObject()->GetComponent<T>() : nullptr;
}

} // namespace Zarel::Base::TransformExtensions
