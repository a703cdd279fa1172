#pragma once

#include "platform/reflect/TypeInfo.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneManager.h"

#include <memory>

namespace Zarel {

// The loading screen: brings up the store, loads "Main" in the background and lets
// it in once the publisher SDK and its store are ready, or after 20 seconds.
class LoadScene : public Engine::Component {
    ENGINE_TYPE(LoadScene)
public:
    static constexpr float Timeout = 20.0f;
    template <class V> void Reflect(V& v) { Component::Reflect(v); }

    float Progress() const { return sceneLoad ? sceneLoad->Progress() : 0.0f; }

protected:
    void Start() override;

private:
    Engine::Routine LoadCo();
    static bool SdkReady();

    std::shared_ptr<Engine::SceneLoad> sceneLoad;
    double startTime = 0;
};

} // namespace Zarel
