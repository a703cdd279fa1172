#pragma once

#include "platform/scene/GameObject.h"

#include <vector>

// Component lookups in the scene hierarchy, relative to a component's object.
namespace Zarel::Base::ComponentExtensions {

// The first component of kind T on a direct child, in child order (inactive
// children included); null when none has one.
template <class T> T* GetComponentInDirectChildren(const Engine::Component& component) {
    for (const Engine::Transform* child : component.transform()->Children())
        if (T* found = child->gameObject()->GetComponent<T>()) return found;
    return nullptr;
}

// The first component of kind T on each direct child that has one, in child order.
template <class T>
std::vector<T*> GetComponentsInDirectChildren(const Engine::Component& component) {
    std::vector<T*> found;
    for (const Engine::Transform* child : component.transform()->Children())
        if (T* c = child->gameObject()->GetComponent<T>()) found.push_back(c);
    return found;
}

// The nearest component of kind T on the object or its ancestors.
template <class T> bool TryGetComponentInParent(const Engine::Component& component, T*& found) {
    found = component.GetComponentInParent<T>();
    return found != nullptr;
}

// The first component of kind T on the object or its active descendants, depth first.
template <class T> bool TryGetComponentInChildren(const Engine::Component& component, T*& found) {
    found = component.GetComponentInChildren<T>();
    return found != nullptr;
}

template <class T> bool HasComponent(const Engine::Component& component) {
    return component.GetComponent<T>() != nullptr;
}

inline bool CompareLayer(const Engine::Component& component, int layer) {
    return component.gameObject()->Layer() == layer;
}

} // namespace Zarel::Base::ComponentExtensions
