#pragma once

#include "platform/event/Event.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiButton.h"
#include "presentation/AudioSfx.h"

namespace Zarel::Base {

// The game's button: the canvas button on the same object plus a tap sound that plays
// on every click, whoever else listens.
class ZarelButton : public Engine::Component {
    ENGINE_TYPE(ZarelButton)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("tapSfx", tapSfx);
    }

    void AddListener(Engine::Action callback);
    void RemoveListener(const Engine::Action& callback);
    // Drops every listener but the tap sound.
    void RemoveAllListeners();
    bool interactable() const;
    void SetInteractable(bool value);
    Engine::UiButton* Button();

protected:
    void Awake() override;

private:
    void OnTapped();
    Engine::Action TapHandler() { return Engine::Action::Bind(this, &ZarelButton::OnTapped); }

    Engine::Ref<Zarel::AudioSfx> tapSfx;
    Engine::Ref<Engine::UiButton> button;
};

} // namespace Zarel::Base
