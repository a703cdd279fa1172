#pragma once

#include "platform/reflect/JsonFields.h"

#include <string>

namespace Engine {

class AssetDatabase;
class GameObject;
class Scene;
class Transform;

// Builds object trees from JSON and copies them.
//
// A node: { "name", "active", "layer", "transform": {"p": [x,y,z], "r": [ex,ey,ez] or
// [x,y,z,w], "s": [x,y,z]}, "components": [{"type": "...", fields...}], "children": [...] }
// or { "prefab": "@prefabs/x", ...overrides of name, active, layer, transform }, where the
// prefab may also be an object inside a template ("@prefabs/x#Child/Path").
// References: "#A/B" (a path from the tree's root; "#" is the root itself), with an
// optional ":Type" to pick a component, and "@..." for assets.
class ObjectTree {
public:
    // Builds the tree with every lifecycle held back; the caller activates it.
    // `source` names the asset in error messages.
    static GameObject* Build(const Json& node, Scene& scene, Transform* parent, AssetDatabase* db,
                             const std::string& source);

    // Deep copy of `original` and its children under `parent` (or as a root of the
    // active scene); references into the copied tree point at the copies.
    // Lifecycles are held back; Instantiate below activates.
    static GameObject* Copy(const GameObject& original, Scene& scene, Transform* parent);

    // Resolves "#path[:Type]" against `root`.
    static Object* FindInTree(GameObject* root, const std::string& reference);
};

// Copies a template (or any object) into the live scene and wakes the copy.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject& original, const Vector3& position,
                        const Quaternion& rotation, Transform* parent = nullptr);

template <class T> T* Instantiate(const T& originalComponent, Transform* parent = nullptr) {
    GameObject* copy = Instantiate(*originalComponent.gameObject(), parent);
    return copy ? copy->GetComponent<T>() : nullptr;
}

} // namespace Engine
