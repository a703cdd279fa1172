#pragma once

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"

namespace Zarel::Base::ColliderExtension {

// The component of kind T on the rigid body the collider belongs to; false (and
// `found` null) when it has no body or the body's object has no such component.
template <class T> bool TryGetComponentOnBody(const Engine::Collider& collider, T*& found) {
    const Engine::Rigidbody* body = collider.AttachedRigidbody();
    found = body ? body->GetComponent<T>() : nullptr;
    return found != nullptr;
}

} // namespace Zarel::Base::ColliderExtension
