/*
 * Collects the child impulse sources by name once, on waking, and fires the one a key names from
 * the main camera's position.
 */
#include "framework/SimpleLensrigShakeManager.h"

#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"

namespace Zarel::Base {

ENGINE_REGISTER_COMPONENT(SimpleLensrigShakeManager)

void SimpleLensrigShakeManager::OnAwake() {
    camera = Engine::Camera::Main();
    for (Engine::ImpulseSource* source : GetComponentsInChildren<Engine::ImpulseSource>(true)) {
        const std::string& sourceName = source->gameObject()->Name();
        // emplace leaves an existing entry alone, which is why the first source of a name is kept.
        if (!shakes.emplace(sourceName, source).second)
            Engine::Log::Warning("camera shake \"" + sourceName +
                                 "\" is defined twice; the first one plays");
    }
}

void SimpleLensrigShakeManager::Shake(const std::string& key) {
    auto it = shakes.find(key);
    if (it == shakes.end() || !it->second) return;
    // There may have been no main camera at wake time, so it is looked up again.
    if (!camera) camera = Engine::Camera::Main();
    if (!camera) {
        Engine::Log::Error("camera shake \"" + key + "\" has no main camera to shake");
        return;
    }
    const Engine::Transform* view = camera->transform();
    // Uses the camera's own up, so the push follows a tilted view.
    it->second->GenerateImpulseAt(view->Position(), -view->Up());
}

} // namespace Zarel::Base
