#include "ui/IngameTapTutorial.h"

#include "platform/camera/Camera.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/UiRect.h"

#include <cmath>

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

// The finger's pivot is its tip. A hint that went with its box takes the finger along.
void IngameTapTutorial::LateUpdate() {
    if (!currentHint) {
        gameObject()->SetActive(false);
        return;
    }
    Engine::Camera* camera = Engine::Camera::Main();
    if (!finger || !camera) return;
    finger->SetScreenPosition(Engine::Vector2(camera->WorldToScreenPoint(currentHint->Position())));
    Tap();
}

// The picture lifts off the point and comes down on it once per cycle.
void IngameTapTutorial::Tap() {
    if (!picture) return;
    tapClock += Engine::Runtime::Current().GetTime().UnscaledDeltaTime();
    const float phase = std::fmod(tapClock, TapSeconds) / TapSeconds;
    const float lift = 0.5f - 0.5f * std::cos(phase * 360 * Engine::Deg2Rad);
    picture->SetAnchoredPosition(Engine::Vector2(0, -TapPixels * lift));
}

} // namespace Zarel
