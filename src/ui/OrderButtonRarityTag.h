#pragma once

#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Engine {
class UiImage;
class UiText;
} // namespace Engine

namespace Zarel {

class ItemRarity;

// The rarity badge on an order button: the rarity's title on its tag colour.
class OrderButtonRarityTag : public Engine::Component {
    ENGINE_TYPE(OrderButtonRarityTag)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("tagBody", tagBody);
        v("tagTitle", tagTitle);
    }

    void Set(const ItemRarity* rarity);
    Engine::UiImage* TagBody() const { return tagBody.Get(); }
    Engine::UiText* TagTitle() const { return tagTitle.Get(); }

private:
    Engine::Ref<Engine::UiImage> tagBody;
    Engine::Ref<Engine::UiText> tagTitle;
};

} // namespace Zarel
