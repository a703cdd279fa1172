/*
 * Adds the fingers' sideways drag to the transform's rotation as yaw, multiplied on the right so
 * that it turns about the transform's own up axis.
 */
#include "presentation/SwipeDragRotate.h"

#include "platform/reflect/Reflect.h"
#include "platform/scene/Transform.h"
#include "platform/touch/FingerGesture.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(SwipeDragRotate)

void SwipeDragRotate::Update() {
    const Engine::Vector2 delta = Engine::FingerGesture::ScreenDelta(use.UpdateAndGetFingers());
    // Compares squared lengths: a drag shorter than 0.00001 pixels leaves the rotation unwritten.
    if (glm::dot(delta, delta) < 1e-10f) return;
    Engine::Transform* t = transform();
    t->SetRotation(t->Rotation() * Engine::QuatFromEuler({0, delta.x * sensitivity, 0}));
}

} // namespace Zarel
