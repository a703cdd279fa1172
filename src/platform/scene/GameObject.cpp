/*
 * Creates objects, attaches components to them and keeps the cached activeInHierarchy in step with
 * activeSelf and the parent. A change of activity runs down the tree through
 * RefreshActiveInHierarchy, which wakes or stops an object's components before it goes on to the
 * children.
 */
#include "platform/scene/GameObject.h"

#include "platform/log/Log.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Runtime.h"

namespace Engine {

GameObject::GameObject() = default;
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    Runtime& rt = Runtime::Current();
    Scene* scene = parent ? parent->gameObject()->GetScene() : &rt.ActiveScene();
    GameObject* go = rt.NewObject(std::move(name), scene);
    go->transformComponent->Attach(parent, -1);
    // Needs the parent link set just above, since the new object's activity depends on its
    // parent's.
    go->RefreshActiveInHierarchy(false);
    return go;
}

Component* GameObject::AddComponent(const TypeInfo& type) {
    if (type.kind != TypeKind::Component) {
        Log::Error("not a component type: " + type.name);
        return nullptr;
    }
    std::unique_ptr<Object> made = type.create();
    // The downcast relies on the kind check above.
    return Attach(std::unique_ptr<Component>(static_cast<Component*>(made.release())), true);
}

Component* GameObject::Attach(std::unique_ptr<Component> component, bool runLifecycle) {
    Component* c = component.get();
    c->attachedTo = this;
    components.push_back(std::move(component));
    // On an inactive object the component is only stored; RefreshActiveInHierarchy wakes it once
    // the object becomes active in a live scene.
    if (runLifecycle && activeInHierarchy && scene && scene->IsLive() && Runtime::HasCurrent())
        Runtime::Current().AwakeAndEnable(c);
    return c;
}

bool GameObject::ParentActive() const {
    const Transform* p = transformComponent->Parent();
    return !p || p->gameObject()->activeInHierarchy;
}

void GameObject::SetActive(bool active) {
    if (activeSelf == active) return;
    activeSelf = active;
    RefreshActiveInHierarchy(true);
}

void GameObject::RefreshActiveInHierarchy(bool notify) {
    const bool now = activeSelf && ParentActive();
    // An unchanged result ends the walk, as nothing below can change either: switching off a child
    // of an inactive parent alters activeSelf alone.
    if (now == activeInHierarchy) return;
    activeInHierarchy = now;
    if (notify && scene && scene->IsLive() && Runtime::HasCurrent()) {
        Runtime& rt = Runtime::Current();
        // Goes by index because a callback that adds a component here may reallocate the vector.
        for (std::size_t i = 0; i < components.size(); ++i) {
            Component* c = components[i].get();
            if (now)
                rt.AwakeAndEnable(c);
            else {
                rt.DisableIfEnabled(c);
                rt.Routines().StopAllOf(c);
            }
        }
    }
    for (Transform* child : transformComponent->Children())
        child->gameObject()->RefreshActiveInHierarchy(notify);
}

} // namespace Engine
