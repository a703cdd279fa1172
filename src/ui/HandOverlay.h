#pragma once

#include "framework/BasePanel.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Ref.h"

namespace Engine {
class UiRect;
}

namespace Zarel {

// A hand that follows the pointer and presses with it, for screen recordings: the game
// never shows it by itself.
class HandOverlay : public Base::BasePanel {
    ENGINE_TYPE(HandOverlay)
public:
    static constexpr float PressedScale = 0.85f;

    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("hand", hand);
    }

    bool Pressed() const { return pressed; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    Engine::Ref<Engine::UiRect> hand;
    bool pressed = false;
};

} // namespace Zarel
