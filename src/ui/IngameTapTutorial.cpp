#include "ui/IngameTapTutorial.h"

#include "platform/camera/Camera.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiRect.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(IngameTapTutorial)

void IngameTapTutorial::Show(Engine::Transform* hint) {
    gameObject()->SetActive(true);
    currentHint = hint;
    LateUpdate();
}

void IngameTapTutorial::Hide(Engine::Transform*) {
    gameObject()->SetActive(false);
    currentHint = nullptr;
}

// The finger's pivot is its tip.
void IngameTapTutorial::LateUpdate() {
    Engine::Camera* camera = Engine::Camera::Main();
    if (!currentHint || !finger || !camera) return;
    finger->SetScreenPosition(Engine::Vector2(camera->WorldToScreenPoint(currentHint->Position())));
}

} // namespace Zarel
