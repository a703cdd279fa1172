#pragma once

#include "framework/BasePanel.h"
#include "platform/reflect/TypeInfo.h"

namespace Zarel {

// "Tap the box!": shown on the first solved boxes; all it says is authored.
class TutorialTapOverlay : public Base::BasePanel {
    ENGINE_TYPE(TutorialTapOverlay)
public:
    template <class V> void Reflect(V& v) { Component::Reflect(v); }
};

} // namespace Zarel
