#pragma once

#include "platform/event/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace Zarel::Base {

// A screen of the interface: the one main panel or an overlay above it. Showing and
// hiding only switch its object on and off; subclasses add their own behaviour.
class BasePanel : public Engine::Component {
public:
    virtual void Show() { gameObject()->SetActive(true); }
    virtual void Hide() { gameObject()->SetActive(false); }
};

// A part of a panel with its own buttons (the in-game panel's sub-panels).
class ZarelButton;
class SubPanelBase : public Engine::Component {
public:
    virtual void Show() { gameObject()->SetActive(true); }
    virtual void Hide() { gameObject()->SetActive(false); }
    // The button then calls exactly this callback (and plays its tap sound).
    static void SetListener(ZarelButton* button, Engine::Action callback);
};

} // namespace Zarel::Base
