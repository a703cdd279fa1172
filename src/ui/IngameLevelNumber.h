#pragma once

#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <string>

namespace Engine {
class UiText;
}

namespace Zarel {

// The level number at the top of the in-game panel.
class IngameLevelNumber : public Engine::Component {
    ENGINE_TYPE(IngameLevelNumber)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("lvlText", lvlText);
    }

    void SetLevel(int level);
    static std::string Text(int level) { return "level " + std::to_string(level); }

private:
    Engine::Ref<Engine::UiText> lvlText;
};

} // namespace Zarel
