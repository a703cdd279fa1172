/*
 * Keeps a scene's ordered list of root objects, without owning them.
 */
#include "platform/scene/Scene.h"

#include <algorithm>

namespace Engine {

// An index outside 0 to the size, such as the default, appends.
void Scene::AddRoot(GameObject* go, int index) {
    if (index < 0 || index > static_cast<int>(roots.size()))
        roots.push_back(go);
    else
        roots.insert(roots.begin() + index, go);
}

void Scene::RemoveRoot(GameObject* go) {
    roots.erase(std::remove(roots.begin(), roots.end(), go), roots.end());
}

} // namespace Engine
