#pragma once

#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Engine {
class GameObject;
class UiImage;
} // namespace Engine

namespace Zarel {

class ItemGroupDefinition;

// The order button's picture of the container the pack arrives in, drawn flat on the
// canvas: the container template's body and lid colours, or its room group's container
// colour and sticker.
class OrderContainerIcon : public Engine::Component {
    ENGINE_TYPE(OrderContainerIcon)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("body", body);
        v("lid", lid);
        v("sticker", sticker);
    }

    // No template hides the picture.
    void Show(const Engine::GameObject* containerFab, const ItemGroupDefinition* roomGroup);
    Engine::UiImage* Body() const { return body.Get(); }
    Engine::UiImage* Lid() const { return lid.Get(); }

private:
    Engine::Ref<Engine::UiImage> body;
    Engine::Ref<Engine::UiImage> lid;
    Engine::Ref<Engine::UiImage> sticker;
};

} // namespace Zarel
