#pragma once

#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Engine {
class CapsuleCollider;
class Rigidbody;
} // namespace Engine

namespace Zarel {

// One packing peanut: scenery that rests in its box until the box lets it fall out.
// A peanut that sits in the content or in the cardboard at the start is removed before
// the player sees it.
class Peanut : public Engine::Component {
    ENGINE_TYPE(Peanut)
public:
    template <class V> void Reflect(V& v) { Component::Reflect(v); }

    // Falls from now on.
    void Activate();
    bool IsFalling() const;

protected:
    void Awake() override;
    void Start() override;

private:
    bool OverlapsContentOrCardboard() const;

    Engine::Ref<Engine::CapsuleCollider> collider;
    Engine::Ref<Engine::Rigidbody> body;
};

} // namespace Zarel
