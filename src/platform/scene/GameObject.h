#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Engine {

class Scene;

// A named node of the scene with a transform and components. Objects are owned by
// the runtime and die through Runtime::Destroy (deferred to the end of the frame).
class GameObject final : public Object {
public:
    // A new object in the active scene, under `parent` when given.
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    ~GameObject() override;

    Transform* transform() const { return transformComponent; }
    Scene* GetScene() const { return scene; }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);
    int Layer() const { return layer; }
    void SetLayer(int value) {
        if (value == layer) return;
        layer = value;
        ++layerEpoch;
    }
    // Counts layer changes of every object, so that what was found by layer can tell
    // whether it still holds.
    static std::uint64_t LayerEpoch() { return layerEpoch; }

    template <class T> T* AddComponent();
    Component* AddComponent(const TypeInfo& type);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    bool IsDestroyQueued() const { return destroyQueued; }

private:
    friend class Runtime;
    friend class Transform;
    friend class ObjectCloner;
    friend class SceneLoader;
    GameObject();

    Component* Attach(std::unique_ptr<Component> component, bool runLifecycle);
    void RefreshActiveInHierarchy(bool notify);
    bool ParentActive() const;
    template <class T, class Visit>
    static void Walk(const GameObject* root, bool includeInactive, Visit&& visit);
    // The component as a T, or null. Nothing derives from a final class, so a component
    // is one exactly when its dynamic type is T: comparing the type costs a fraction of
    // a cast's walk through the class tree, and the parent walks ask it of every
    // component on the way up.
    template <class T> static T* As(Component* c) {
        if constexpr (std::is_final_v<T>)
            return typeid(*c) == typeid(T) ? static_cast<T*>(c) : nullptr;
        else
            return dynamic_cast<T*>(c);
    }

    Transform* transformComponent = nullptr;
    std::vector<std::unique_ptr<Component>> components;
    Scene* scene = nullptr;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool destroyQueued = false;
    int layer = 0;
    std::size_t slot = 0; // index in the runtime's object table

    static inline std::uint64_t layerEpoch = 0;
};

template <class T> T* GameObject::AddComponent() {
    return static_cast<T*>(Attach(std::make_unique<T>(), true));
}

template <class T> T* GameObject::GetComponent() const {
    for (const auto& c : components)
        if (auto* found = As<T>(c.get())) return found;
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components)
        if (auto* found = dynamic_cast<T*>(c.get())) out.push_back(found);
    return out;
}

template <class T, class Visit>
void GameObject::Walk(const GameObject* root, bool includeInactive, Visit&& visit) {
    if (!includeInactive && !root->activeInHierarchy) return;
    for (const auto& c : root->components)
        if (auto* found = dynamic_cast<T*>(c.get()))
            if (!visit(found)) return;
    for (Transform* child : root->transformComponent->Children())
        Walk<T>(child->gameObject(), includeInactive, visit);
}

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* result = nullptr;
    // Depth first, the object itself before its children, like a player reads the tree.
    std::vector<const GameObject*> stack{this};
    while (!stack.empty()) {
        const GameObject* go = stack.back();
        stack.pop_back();
        if (!includeInactive && !go->activeInHierarchy) continue;
        if ((result = go->GetComponent<T>())) return result;
        const auto& kids = go->transformComponent->Children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            stack.push_back((*it)->gameObject());
    }
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    Walk<T>(this, includeInactive, [&](T* c) {
        out.push_back(c);
        return true;
    });
    return out;
}

template <class T> T* GameObject::GetComponentInParent() const {
    for (Transform* t = transformComponent; t; t = t->Parent())
        if (T* found = t->gameObject()->GetComponent<T>()) return found;
    return nullptr;
}

template <class T> T* Component::GetComponent() const {
    return attachedTo->GetComponent<T>();
}
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return attachedTo->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const {
    return attachedTo->GetComponentInParent<T>();
}
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return attachedTo->GetComponentsInChildren<T>(includeInactive);
}

} // namespace Engine
