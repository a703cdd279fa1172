#pragma once

#include "framework/BasePanel.h"
#include "platform/assets/Asset.h"
#include "platform/reflect/DeferredRef.h"
#include "platform/reflect/TypeInfo.h"

#include <vector>

namespace Zarel::Base {

// The panel templates, one per panel class.
class UiElementsCollection : public Engine::Asset {
    ENGINE_TYPE(UiElementsCollection)
public:
    template <class V> void Reflect(V& v) { v("panels", panels); }
    // Each built when its panel is first shown.
    std::vector<Engine::DeferredRef<BasePanel>> panels;
};

} // namespace Zarel::Base
