#pragma once

#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"

namespace Zarel {

// The in-game panel's way into the options: a tap on the button on the same object shows
// the options overlay.
class OptionsButton : public Engine::Component {
    ENGINE_TYPE(OptionsButton)
public:
    template <class V> void Reflect(V& v) { Component::Reflect(v); }
    void OnClicked();

protected:
    void Awake() override;
};

} // namespace Zarel
