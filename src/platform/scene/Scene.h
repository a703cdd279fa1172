#pragma once

#include <string>
#include <vector>

namespace Engine {

class GameObject;

// A set of root objects that load and unload together. The runtime also keeps a
// scene for objects persistent across loads and one for templates, which never
// wake up or update.
class Scene {
public:
    enum class Kind { Regular, Persistent, Templates };

    Scene(std::string name, Kind sceneKind) : sceneName(std::move(name)), kind(sceneKind) {}
    const std::string& Name() const { return sceneName; }
    Kind GetKind() const { return kind; }
    bool IsLive() const { return kind != Kind::Templates; }
    const std::vector<GameObject*>& Roots() const { return roots; }

private:
    friend class Runtime;
    friend class GameObject;
    friend class Transform;
    void AddRoot(GameObject* go, int index = -1);
    void RemoveRoot(GameObject* go);

    std::string sceneName;
    Kind kind;
    std::vector<GameObject*> roots;
};

} // namespace Engine
