/*
 * Moves a hand to the pointer each frame and shrinks it while the primary button is held.
 */
#include "ui/HandOverlay.h"

#include "platform/input/Pointer.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/UiRect.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(HandOverlay)

void HandOverlay::Awake() {
    if (!hand) Engine::Log::Error("HandOverlay: no hand is set");
}

void HandOverlay::LateUpdate() {
    if (!hand) return;
    hand->SetScreenPosition(Engine::Pointer::Position());
    // Kept in a field so that Pressed() reports the same state as the scale set below.
    pressed = Engine::Pointer::PrimaryHeld();
    hand->transform()->SetLocalScale(Engine::Vector3(pressed ? PressedScale : 1.0f));
}

} // namespace Zarel
