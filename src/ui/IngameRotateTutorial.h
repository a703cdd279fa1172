#pragma once

#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"

namespace Zarel {

// Marks the rotate hint the puzzle sub-panel shows on the level that teaches turning.
class IngameRotateTutorial : public Engine::Component {
    ENGINE_TYPE(IngameRotateTutorial)
public:
    template <class V> void Reflect(V& v) { Component::Reflect(v); }
};

} // namespace Zarel
