#pragma once

#include "framework/Singleton.h"
#include "platform/camera/Camera.h"
#include "platform/camera/ImpulseSource.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <map>
#include <string>

namespace Zarel::Base {

// Plays named camera shakes: every impulse source among its children (inactive ones
// included), known by its object's name, shakes the main camera downwards.
class SimpleLensrigShakeManager final : public Singleton<SimpleLensrigShakeManager> {
    ENGINE_TYPE(SimpleLensrigShakeManager)
public:
    template <class V> void Reflect(V& v) { Component::Reflect(v); }

    // A key that names no impulse source does nothing.
    void Shake(const std::string& key);
    bool HasShake(const std::string& key) const { return shakes.contains(key); }

protected:
    void OnAwake() override;

private:
    Engine::Ref<Engine::Camera> camera;
    std::map<std::string, Engine::Ref<Engine::ImpulseSource>> shakes;
};

} // namespace Zarel::Base
