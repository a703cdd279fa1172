#pragma once

#include "platform/physics/BoxCollider.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Zarel {

// Every box collider of an object and its descendants, gathered once at creation, so
// that a part made of several pieces (a strap) can switch them together.
class MultiCollider : public Engine::Component {
    ENGINE_TYPE(MultiCollider)
public:
    template <class V> void Reflect(V& v) { Component::Reflect(v); }

    const std::vector<Engine::BoxCollider*>& Colliders() const { return colliders; }

protected:
    void Awake() override { colliders = GetComponentsInChildren<Engine::BoxCollider>(); }

private:
    std::vector<Engine::BoxCollider*> colliders;
};

} // namespace Zarel
