#pragma once

#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Engine {
class UiText;
}

namespace Zarel {

// The badge on the house button: how many items are new in the house.
class BuildSubHouseNewItems : public Engine::Component {
    ENGINE_TYPE(BuildSubHouseNewItems)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("count", count);
    }

    void SetValue(int value);

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::UiText> count;
};

} // namespace Zarel
