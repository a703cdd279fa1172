/*
 * Creates named objects that carry a single collider, for physics tests. MakeCollider does the
 * common work for any collider type, and MakeBox adds the size that a box needs.
 */
#pragma once

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/GameObject.h"

#include <string>

namespace Test {

// A new object at a world pose with one collider of type C on it.
template <class C>
C* MakeCollider(const std::string& name, const Engine::Vector3& position,
                const Engine::Quaternion& rotation = Engine::IdentityRotation(), int layer = 0) {
    // Layer and pose are set before the collider is added, so the component joins an object that
    // is already in its place.
    Engine::GameObject* go = Engine::GameObject::Create(name);
    go->SetLayer(layer);
    go->transform()->SetPositionAndRotation(position, rotation);
    return go->AddComponent<C>();
}

inline Engine::BoxCollider* MakeBox(const std::string& name, const Engine::Vector3& position,
                                    const Engine::Vector3& size,
                                    const Engine::Quaternion& rotation = Engine::IdentityRotation(),
                                    int layer = 0) {
    auto* box = MakeCollider<Engine::BoxCollider>(name, position, rotation, layer);
    // The collider has its default size until this call, since MakeCollider knows nothing of
    // sizes.
    box->SetSize(size);
    return box;
}

} // namespace Test
