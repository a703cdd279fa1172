/*
 * Replaces the active scene from JSON data, at once or over several frames. LoadScene checks the
 * data before it clears the old scene, so a failed check leaves that scene in place; it then
 * builds the new trees and wakes them. LoadSceneAsync only queues a load, which Update advances
 * and finally passes to LoadScene.
 */
#include "platform/scene/SceneManager.h"

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/ObjectTree.h"
#include "platform/log/Log.h"
#include "platform/scene/Runtime.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace Engine {

bool SceneManager::LoadScene(const std::string& name) {
    AssetDatabase* db = rt.Assets();
    const Json* scene = db ? db->Raw("scenes/" + name) : nullptr;
    if (!scene || !scene->is_object() || !scene->contains("objects") ||
        !(*scene)["objects"].is_array()) {
        Log::Error("cannot load scene " + name);
        return false;
    }
    Scene& active = rt.CreateScene(name);
    std::vector<GameObject*> roots;
    for (const Json& node : (*scene)["objects"])
        if (GameObject* root = ObjectTree::Build(node, active, nullptr, db, "scenes/" + name))
            roots.push_back(root);
    // Every object of the scene exists before the first one wakes.
    for (GameObject* root : roots)
        if (root->IsAlive()) rt.Activate(root);
    return true;
}

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(const std::string& name) {
    auto load = std::make_shared<SceneLoad>();
    load->sceneName = name;
    loads.push_back(load);
    return load;
}

void SceneManager::Update() {
    // Copy first: activating a scene wakes objects that may start loads of their own.
    const auto pending = loads;
    for (const auto& load : pending) {
        // Three updates bring a new load to 0.3, 0.6 and 0.9; the fourth can activate it.
        if (load->progress < 0.9f) {
            load->progress = std::min(0.9f, load->progress + ProgressPerFrame);
            continue;
        }
        if (!load->allowActivation) continue;
        loads.erase(std::remove(loads.begin(), loads.end(), load), loads.end());
        // A failed load still ends as done with full progress, so callers must check Failed to
        // tell the difference.
        load->failed = !LoadScene(load->sceneName);
        load->progress = 1.0f;
        load->done = true;
    }
}

} // namespace Engine
