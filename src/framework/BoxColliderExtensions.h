#pragma once

#include "framework/OrientedBox.h"

namespace Engine {
class BoxCollider;
}

namespace Zarel::Base::BoxColliderExtensions {

// The collider as an oriented box in world space: its centre through its transform,
// its size times the transform's lossy scale, halved, and the transform's rotation.
Box GetWorldBox(const Engine::BoxCollider& collider);

} // namespace Zarel::Base::BoxColliderExtensions
