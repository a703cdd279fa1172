#pragma once

#include "framework/BasePanel.h"
#include "platform/assets/Asset.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Ref.h"

#include <vector>

namespace Zarel::Base {

// The panel templates, one per panel class.
class UiElementsCollection : public Engine::Asset {
    ENGINE_TYPE(UiElementsCollection)
public:
    template <class V> void Reflect(V& v) { v("panels", panels); }
    std::vector<Engine::Ref<BasePanel>> panels;
};

} // namespace Zarel::Base
