#pragma once

#include "framework/BasePanel.h"
#include "platform/reflect/TypeInfo.h"

namespace Zarel {

// The hint to tap the foam, shown after the first boxes are solved: authored content only.
class TutorialTapOverlay : public Base::BasePanel {
    ENGINE_TYPE(TutorialTapOverlay)
public:
    template <class V> void Reflect(V& v) { Component::Reflect(v); }
};

} // namespace Zarel
