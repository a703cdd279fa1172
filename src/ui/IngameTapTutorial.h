#pragma once

#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

namespace Engine {
class UiRect;
}

namespace Zarel {

// The finger of a tap hint: it points at a point of the box, following it on screen as
// the camera moves, until the hint is hidden. Its picture taps in place, so that it
// reads as a finger asking for a tap.
class IngameTapTutorial : public Engine::Component {
    ENGINE_TYPE(IngameTapTutorial)
public:
    static constexpr float TapSeconds = 0.9f;
    static constexpr float TapPixels = 14;

    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("finger", finger);
        v("picture", picture);
    }

    void Show(Engine::Transform* hint);
    // Any hint hides the finger.
    void Hide(Engine::Transform* hint);
    Engine::Transform* CurrentHint() const { return currentHint.Get(); }

protected:
    void LateUpdate() override;

private:
    void Tap();

    Engine::Ref<Engine::UiRect> finger;
    Engine::Ref<Engine::UiRect> picture;
    Engine::Ref<Engine::Transform> currentHint;
    float tapClock = 0;
};

} // namespace Zarel
