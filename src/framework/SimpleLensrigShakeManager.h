#pragma once

#include <map>
#include <string>

#include "platform/camera/Camera.h"
#include "platform/camera/ImpulseSource.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Zarel::Base {

// Plays named camera shakes: every impulse source among its children (inactive ones
// included), known by its object's name, shakes the main camera downwards.
// TODO: derive from the base library's Singleton once it lands; until then the last
// manager created is the instance.
class SimpleLensrigShakeManager final : public Engine::Component {
    ENGINE_TYPE(SimpleLensrigShakeManager)
public:
    template <class V> void Reflect(V& v) { Component::Reflect(v); }

    static SimpleLensrigShakeManager* Instance() { return instance.Get(); }

    // A key that names no impulse source does nothing.
    void Shake(const std::string& key);
    bool HasShake(const std::string& key) const { return shakes.contains(key); }

protected:
    void Awake() override;

private:
    static inline Engine::Ref<SimpleLensrigShakeManager> instance;
    Engine::Ref<Engine::Camera> camera;
    std::map<std::string, Engine::Ref<Engine::ImpulseSource>> shakes;
};

} // namespace Zarel::Base
